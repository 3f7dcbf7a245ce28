"""The start of a game: the first letters of a fresh process, a hit, a miss, keys that are not
judged, and Abort back to idle."""

from drill import ABORT, HITS, LETTER, MISSES, START, Drill, expect, expect_equal, Scenario, step


class StartOfGame(Scenario):
    def test_start_of_game(self):
        with Drill(self.program) as drill:
            drill.focus()
            drill.expect_idle()

            step("Start")
            drill.choose(START)
            drill.wait_for_lines(("I", "正解数：0", "まちがえた数：0", "のこり時間：60秒"))
            expect(not drill.item_shown(START), "Start is not listed during a game")
            expect(drill.item_shown(ABORT), "Abort is listed during a game")

            step("a hit, then a miss")
            drill.type("i")
            drill.wait_for_line(HITS, "正解数：1")
            expect_equal(drill.shown()[LETTER], "Y", "letter after the first hit")
            drill.type("q")
            drill.wait_for_line(MISSES, "まちがえた数：1")
            expect_equal(drill.shown()[LETTER], "Y", "letter after a miss")

            step("Tab and Delete, then a hit that shows they were passed over")
            drill.key("Tab", "Delete")
            drill.type("y")
            drill.wait_for_line(HITS, "正解数：2")
            expect_equal(drill.shown()[MISSES], "まちがえた数：1", "miss line after Tab and Delete")
            expect_equal(drill.shown()[LETTER], "O", "letter after the second hit")

            step("Abort")
            drill.choose(ABORT)
            drill.expect_idle()
