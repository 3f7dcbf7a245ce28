"""The window at 144 and 192 dpi: the whole 96-dpi design scaled, every line within the window."""

import os
import subprocess
import unittest

from wine_desktop import GAME_FIRST_ITEM, IDLE_LINES, WINE, Drill, stop_wine, wine_environment

DESIGN_FRAME = (244, 128)
DESIGN_PLACES = [(152, 0, 66, 64), (6, 7, 47, 12), (6, 23, 81, 12), (6, 38, 68, 12)]
DESKTOP = r"HKCU\Control Panel\Desktop"


def set_density(dpi):
    """Sets Wine's screen density; None returns it to the default 96."""
    environment = wine_environment()
    command = (["reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"]
               if dpi is not None else ["reg", "delete", DESKTOP, "/v", "LogPixels", "/f"])
    subprocess.run([WINE, *command], env=environment, check=dpi is not None,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    stop_wine(environment)


def screenshot(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["/usr/bin/import", "-window", "root", path], check=True, timeout=30)


class DensityTest(unittest.TestCase):
    def check_density(self, dpi):
        scale = dpi / 96
        set_density(dpi)
        try:
            with Drill() as drill:
                drill.wait_for_lines(IDLE_LINES)
                geometry = dict(field.split("=") for field in drill.xdotool(
                    "getwindowgeometry", "--shell", drill.window).split())
                frame = tuple(int(side * scale + 0.5) for side in DESIGN_FRAME)
                self.assertEqual((int(geometry["WIDTH"]), int(geometry["HEIGHT"])), frame)
                # Centred on the screen at its scaled size.
                screen = [int(side) for side in drill.xdotool("getdisplaygeometry").split()]
                self.assertEqual((int(geometry["X"]), int(geometry["Y"])),
                                 tuple((whole - side) // 2 for whole, side in zip(screen, frame)))
                self.assertEqual(drill.places(), [tuple(int(value * scale + 0.5) for value in place)
                                                  for place in DESIGN_PLACES])

                drill.keys(*GAME_FIRST_ITEM)
                drill.keys("x", "i", "y", "o", "u")
                drill.wait_for_lines(["W", "正解数：4", "まちがえた数：1", None])
                width, height = drill.client()
                places = drill.places()
                # The letter and the lines draw in full, inside the window, the lines one under
                # another without overlapping.
                for left, top, line_width, line_height in places:
                    self.assertLessEqual(left + line_width, width, places)
                    self.assertLessEqual(top + line_height, height, places)
                letter = places[0]
                self.assertGreaterEqual(letter[3], round(64 * scale), places)
                for upper, lower in zip(places[1:], places[2:]):
                    self.assertLessEqual(upper[1] + upper[3], lower[1], places)
                    self.assertGreaterEqual(upper[3], round(12 * scale), places)
                if "MOJIPON_ARTIFACTS" in os.environ:
                    screenshot(os.path.join(os.environ["MOJIPON_ARTIFACTS"],
                                            f"win32-{dpi}dpi.png"))
        finally:
            set_density(None)

    def test_144_dpi(self):
        self.check_density(144)

    def test_192_dpi(self):
        self.check_density(192)


if __name__ == "__main__":
    unittest.main()
