"""On X11 the window manager draws the title bar: the window keeps its designed size, whatever
room its title would take in a title bar of the program's own."""

import subprocess

from drill import Drill, expect_equal, Scenario, wait_until


class X11WindowSize(Scenario):
    def test_x11_window_size(self):
        with Drill(self.program) as drill:
            drill.focus()
            window = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(drill.process.pid)],
                check=True, capture_output=True, text=True,
            ).stdout.split()[0]
            # The window manager's frame is there, so the program's windows have frame margins.
            wait_until(
                "a window manager's frame",
                lambda: "=" in subprocess.run(
                    ["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True
                ).stdout,
            )
            geometry = subprocess.run(
                ["xdotool", "getwindowgeometry", window], check=True, capture_output=True, text=True
            ).stdout
            size = next(line.split()[-1] for line in geometry.splitlines() if "Geometry:" in line)
            expect_equal(size, "236x101", "size of the window inside its frame")
