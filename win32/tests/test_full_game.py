"""A whole game of 60 ticks, with the About box open for part of it, to the summary box."""

import unittest

from wine_desktop import (GAME_EXIT, GAME_FIRST_ITEM, HELP_VERSION, IDLE_LINES, Drill,
                          wait_for)


class FullGameTest(unittest.TestCase):
    def test_sixty_seconds_to_the_summary(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            drill.keys(*GAME_FIRST_ITEM)
            drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
            drill.keys("i", "q")
            drill.wait_for_lines(["Y", "正解数：1", "まちがえた数：1", None])

            # The About box does not pause the countdown.
            drill.keys(*HELP_VERSION)
            drill.wait_for_box("バージョン情報")
            shown = drill.lines()[3]
            wait_for(lambda: drill.lines()[3], "a tick behind the About box",
                     lambda time_line: time_line != shown)
            drill.close_box("バージョン情報")

            summary = drill.wait_for_box("終了", timeout=75)
            self.assertEqual(summary.text, "正解数：1\nまちがえた数：1")
            self.assertFalse(summary.icon)
            self.assertEqual(drill.lines(), ["Y", "正解数：1", "まちがえた数：1",
                                             "のこり時間：0秒"])
            drill.close_box("終了")
            drill.wait_for_lines(IDLE_LINES)

            # Idle again, the Game menu holds Start, the separator and Exit.
            drill.keys(*GAME_EXIT)
            self.assertEqual(drill.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
