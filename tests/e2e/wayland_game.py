"""A game on a Wayland desktop that leaves the decorations to the program (weston): the title bar
Qt draws shows the whole title, on the window and on the summary box, and the game plays as on
X11, from Start to the summary and Exit."""

import os
import subprocess

from drill import (
    EXIT,
    GAME_SECONDS,
    SUMMARY_TITLE,
    Drill,
    expect,
    expect_equal,
    Scenario,
    step,
    wait_until,
)

# The compositor's background (with-display.sh --weston), and Qt's own title bar: 30 pixels
# high over a 3-pixel border, the title centred over the whole width and cut off 77 pixels from
# the right edge, where the minimise, maximise and close buttons take the last 72.
BACKGROUND = (0x20, 0x40, 0x60)
BORDER, TITLE_BAR_HEIGHT, TITLE_CUT, BUTTONS = 3, 30, 77, 72
POINTER_SIZE = 32
# Glyphs' side bearings leave a centred title's ink a few pixels off centre.
CENTRING_SLACK = 4


class Picture:
    def __init__(self, path):
        self.path = path
        size = subprocess.run(
            ["/usr/bin/convert", path, "-format", "%w %h", "info:"], check=True, capture_output=True, text=True
        ).stdout
        self.width, self.height = (int(value) for value in size.split())
        self.rgb = subprocess.run(
            ["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True
        ).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at : at + 3])

    def is_ink(self, x, y):
        return sum(self.pixel(x, y)) < 3 * 128

    def window_area(self, leaving_out=None):
        """The box (left, top, right, bottom; right and bottom exclusive) around whatever is not
        the background, outside the area `leaving_out`. Rows and columns with fewer than a window's
        border of such pixels are left out: the pointer is smaller than any window."""

        def outside(x, y):
            if leaving_out is None:
                return True
            left, top, right, bottom = leaving_out
            return not (left <= x < right and top <= y < bottom)

        columns, rows = [0] * self.width, [0] * self.height
        for y in range(self.height):
            for x in range(self.width):
                if self.pixel(x, y) != BACKGROUND and outside(x, y):
                    columns[x] += 1
                    rows[y] += 1
        xs = [x for x, count in enumerate(columns) if count > POINTER_SIZE]
        ys = [y for y, count in enumerate(rows) if count > POINTER_SIZE]
        expect(xs and ys, f"a window in {self.path}")
        return xs[0], ys[0], xs[-1] + 1, ys[-1] + 1


def expect_whole_title(picture, area, what):
    """The title's ink in the title bar of the window in `area` neither reaches the point where
    Qt cuts the title off nor leans to the left, as a title cut off at its end does."""
    left, top, right, _ = area
    ink = [
        x
        for x in range(left + BORDER, right - BUTTONS)
        if any(picture.is_ink(x, y) for y in range(top + BORDER, top + TITLE_BAR_HEIGHT))
    ]
    expect(ink, f"{what}: a title in the title bar ({picture.path})")
    first, last = ink[0], ink[-1]
    space_left, space_right = first - left, right - 1 - last
    print(f"{what}: window {area}, title ink {first}..{last}, {space_left} px free on the left, "
          f"{space_right} on the right", flush=True)
    expect(last < right - TITLE_CUT - 1, f"{what}: the title runs into the buttons' room ({picture.path})")
    expect(
        abs(space_left - space_right) <= CENTRING_SLACK,
        f"{what}: the title is not centred ({space_left} px on the left, {space_right} on the right): "
        f"it is cut off ({picture.path})",
    )


def screenshot(path):
    """A picture of the screen once the compositor has drawn everything: two in a row alike."""
    shots = []

    def settled():
        subprocess.run(["import", "-window", "root", path], check=True)
        shots.append(Picture(path))
        return len(shots) > 1 and shots[-1].rgb == shots[-2].rgb and shots[-1]

    return wait_until(f"a still picture in {path}", settled)


class WaylandGame(Scenario):
    def test_wayland_game(self):
        os.makedirs(self.artifacts, exist_ok=True)
        with Drill(self.program) as drill:
            # Qt was told to use Wayland; it has no X window to show.
            expect_equal(
                subprocess.run(["xdotool", "search", "--pid", str(drill.process.pid)], capture_output=True).stdout,
                b"",
                "X windows of a Wayland client",
            )
            drill.focus()
            # The pointer waits in the corner, out of the pictures; weston follows the second move.
            subprocess.run(["xdotool", "mousemove", "0", "0", "mousemove", "9999", "9999"], check=True)

            step("the window's title bar")
            window_shot = screenshot(os.path.join(self.artifacts, "wayland-window.png"))
            window = window_shot.window_area()
            expect_whole_title(window_shot, window, "window")

            step("Start, a hit and a miss")
            drill.start("I")
            drill.hit()
            drill.miss()

            step("waiting for the end of the minute")
            summary = drill.wait_for_box(SUMMARY_TITLE, GAME_SECONDS)
            expect_equal(summary.text(), "正解数：1\nまちがえた数：1", "summary")
            wait_until("active summary box", summary.is_active)

            step("the summary box's title bar")
            summary_shot = screenshot(os.path.join(self.artifacts, "wayland-summary.png"))
            expect_whole_title(summary_shot, summary_shot.window_area(leaving_out=window), "summary box")

            drill.close_box(SUMMARY_TITLE)
            drill.expect_idle()
            step("Exit")
            drill.choose(EXIT)
            expect_equal(drill.wait_for_exit_without_box(), 0, "exit status")
