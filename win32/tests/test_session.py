"""Log-off during a game ends the program in order, with status 0 and no box."""

import unittest

from wine_desktop import GAME_FIRST_ITEM, IDLE_LINES, Drill


class SessionTest(unittest.TestCase):
    def test_log_off_ends_with_status_0(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            drill.keys(*GAME_FIRST_ITEM)
            drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
            # Every window of the program lets the session end.
            answers = drill.end_session()
            self.assertTrue(answers and all(answer == 1 for answer in answers), answers)
            self.assertEqual(drill.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
