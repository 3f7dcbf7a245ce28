"""A whole minute: the countdown, the summary of what was typed, the return to idle, and keys
reaching the window again once the summary is closed."""

from drill import (
    GAME_SECONDS,
    HITS,
    START,
    SUMMARY_TITLE,
    TIME,
    Drill,
    expect,
    expect_equal,
    Scenario,
    step,
    wait_until,
)


def seconds(time_line):
    return int(time_line.removeprefix("のこり時間：").removesuffix("秒"))


class FullGame(Scenario):
    def test_full_game(self):
        with Drill(self.program) as drill:
            drill.focus()
            step("Start, then three hits and two misses")
            drill.start("I")
            drill.hit()
            drill.miss()
            drill.hit()
            drill.hit()
            drill.miss()

            step("waiting for the end of the minute")
            summary = drill.wait_for_box(SUMMARY_TITLE, GAME_SECONDS)
            expect_equal(summary.text(), "正解数：3\nまちがえた数：2", "summary")
            expect_equal(drill.shown()[TIME], "のこり時間：0秒", "time line under the summary")
            # Start shows 60, then one change a tick: 59 down to 0. A late read may see a later
            # value twice, never an earlier one.
            times = drill.names_announced(TIME)
            expect_equal(len(times), 61, f"time line changes during the game ({times})")
            expect_equal((times[0], times[-1]), ("のこり時間：60秒", "のこり時間：0秒"), "first and last time lines")
            counted = [seconds(line) for line in times]
            expect(counted == sorted(counted, reverse=True), f"the time line only counts down ({times})")

            step("closing the summary")
            drill.close_box(SUMMARY_TITLE)
            drill.expect_idle()
            wait_until("main window active after the summary", drill.window_active)

            step("a new game takes keys without the window being focused again")
            drill.choose(START)
            # The letters go on where the last game left them: I Y O U, then W.
            drill.wait_for_lines(("W", "正解数：0", "まちがえた数：0", "のこり時間：60秒"))
            drill.hit()
            expect_equal(drill.shown()[HITS], "正解数：1", "hit line after the first hit of the new game")
