"""A box holds the whole program: the About box open when the summary comes, then closed first."""

import time
import unittest

from wine_desktop import GAME_FIRST_ITEM, HELP_VERSION, IDLE_LINES, Drill, wait_for


class BoxesTest(unittest.TestCase):
    def test_the_window_waits_for_the_last_box(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            # The application window owns the main window and carries the application title.
            self.assertEqual(drill.owner(), ("mojipon", True, True))

            drill.keys(*GAME_FIRST_ITEM)
            drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
            drill.keys("i")
            drill.wait_for_lines(["Y", "正解数：1", "まちがえた数：0", None])
            drill.keys(*HELP_VERSION)
            drill.wait_for_box("バージョン情報")
            self.assertFalse(drill.owner()[1], "the About box leaves the main window enabled")

            drill.wait_for_box("終了", timeout=75)
            # The keyboard stays with the summary, the box on top: About closes by a click.
            drill.click_box_button("バージョン情報")
            summary = drill.wait_for_box("終了")
            self.assertEqual(summary.text, "正解数：1\nまちがえた数：0")
            self.assertFalse(drill.owner()[1], "closing About enabled the main window")
            # Keys typed into the main window now are not judged: the summary still holds it.
            before = drill.lines()
            drill.keys("y", "x")
            time.sleep(1)
            self.assertEqual(drill.lines(), before)

            drill.close_box("終了")
            drill.wait_for_lines(IDLE_LINES)
            # Enabled and active again once the last box has closed.
            wait_for(drill.owner, "the main window enabled and active",
                     lambda owner: owner == ("mojipon", True, True))


if __name__ == "__main__":
    unittest.main()
