"""The window as it comes up, the About box, and closing the window during a game."""

import unittest

from wine_desktop import (GAME_FIRST_ITEM, HELP_VERSION, IDLE_LINES, WINDOW_CAPTION, Drill)


# Until their captions first change, the lines keep their design places and sizes.
DESIGN_PLACES = [(152, 0, 66, 64), (6, 7, 47, 12), (6, 23, 81, 12), (6, 38, 68, 12)]


class WindowTest(unittest.TestCase):
    def test_comes_up_idle_shows_about_and_closes_with_status_0(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            self.assertEqual(drill.places(), DESIGN_PLACES)
            geometry = drill.xdotool("getwindowgeometry", "--shell", drill.window).split()
            self.assertEqual(geometry[1:5], ["X=390", "Y=320", "WIDTH=244", "HEIGHT=128"])
            # The caption's code page 932 bytes reach X as the right characters.
            self.assertEqual(drill.xdotool("getwindowname", drill.window).strip(),
                             WINDOW_CAPTION)

            # A key while idle is not judged; the box opened after it shows it was handled.
            drill.keys("x", *HELP_VERSION)
            about = drill.wait_for_box("バージョン情報")
            self.assertEqual(drill.lines(), IDLE_LINES)
            about_lines = about.text.split("\n")
            self.assertEqual(len(about_lines), 6, about.text)
            self.assertEqual(about_lines[:2], ["モジポンVer 0.04", ""])
            self.assertTrue(all(about_lines[2:]), about.text)
            self.assertFalse(about.icon)
            drill.close_box("バージョン情報")

            drill.keys(*GAME_FIRST_ITEM)
            drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
            # Closing the window ends the program at once: no summary box holds it up.
            drill.keys("alt+F4")
            self.assertEqual(drill.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
