"""The toolkit's own command-line options (title, direction, geometry, style) change nothing:
the window is placed, sized, captioned and drawn as it is without them."""

import os
import subprocess

import pyatspi

from drill import WINDOW_TITLE, Drill, expect_equal, Scenario, step

OPTIONS = ("-qwindowtitle", "XYZ", "-reverse", "-geometry", "100x50+7+9", "-style", "windows")


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def look(program, arguments, shot):
    """What the window shows: its title, the place of the window and each line, and a picture."""
    with Drill(program, arguments) as drill:
        drill.focus()
        window_id = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(drill.process.pid)],
            capture_output=True,
            text=True,
            check=True,
        ).stdout.split()[0]
        subprocess.run(["import", "-window", window_id, shot], check=True)
        return drill.frame.name, extents(drill.frame), [extents(line) for line in drill.lines]


class ToolkitOptions(Scenario):
    def test_toolkit_options(self):
        os.makedirs(self.artifacts, exist_ok=True)
        plain_shot = os.path.join(self.artifacts, "window-without-options.png")
        options_shot = os.path.join(self.artifacts, "window-with-toolkit-options.png")
        step("the window without options")
        plain = look(self.program, (), plain_shot)
        expect_equal(plain[0], WINDOW_TITLE, "title without options")
        step(f"the window with {' '.join(OPTIONS)}")
        with_options = look(self.program, OPTIONS, options_shot)
        expect_equal(with_options, plain, "title, window and lines with the toolkit's options")
        difference = subprocess.run(
            ["/usr/bin/compare", "-metric", "AE", plain_shot, options_shot, "null:"],
            capture_output=True,
            text=True,
        )
        expect_equal(difference.stderr.strip(), "0", "pixels that differ with the toolkit's options")
