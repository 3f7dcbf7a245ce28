"""On a Wayland desktop that draws the title bars (sway), the program leaves its title bar to
the compositor and keeps its designed size: nothing is widened for a title bar of its own."""

import os
import re
import subprocess
import threading

from drill import expect_equal, Scenario, step, wait_until

DESIGN_SIZE = (236, 101)


class WaylandServerDecorations(Scenario):
    def test_wayland_server_decorations(self):
        os.makedirs(self.artifacts, exist_ok=True)
        # The protocol as the program speaks it, one message a line on its error output.
        process = subprocess.Popen(
            [self.program], env=dict(os.environ, WAYLAND_DEBUG="1"), stderr=subprocess.PIPE, text=True
        )
        try:
            mode, geometry = None, None
            # A program that never draws is ended by the test's time limit.
            for line in process.stderr:
                if found := re.search(r"zxdg_toplevel_decoration_v1@\d+\.configure\((\d+)\)", line):
                    mode = int(found[1])
                elif found := re.search(r"-> xdg_surface@\d+\.set_window_geometry\(0, 0, (\d+), (\d+)\)", line):
                    geometry = (int(found[1]), int(found[2]))
                    break
            # The rest of the protocol is read on, so that the program never waits to write it.
            threading.Thread(target=process.stderr.read, daemon=True).start()
            step(f"decoration mode {mode}, first window geometry {geometry}")
            # 2 is server_side in the xdg-decoration protocol.
            expect_equal(mode, 2, "decoration mode the compositor settled on before the first frame")
            expect_equal(geometry, DESIGN_SIZE, "size of the window's first frame")
            shot = os.path.join(self.artifacts, "wayland-sway.png")

            def title_bar_drawn():
                subprocess.run(["import", "-window", "root", shot], check=True)
                # The tiled window's title bar runs along the top of the screen, in sway's colour
                # for the focused window.
                colour = subprocess.run(
                    ["/usr/bin/convert", shot, "-format", "%[hex:p{600,4}]", "info:"],
                    check=True, capture_output=True, text=True,
                ).stdout
                return colour == "285577"

            wait_until(f"sway's title bar over the window in {shot}", title_bar_drawn)
            step(f"screenshot to {shot}")
        finally:
            process.terminate()
            process.communicate()
