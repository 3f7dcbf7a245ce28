"""Menu commands chosen over AT-SPI while the summary box is open, as a screen reader or a switch
device can: the box holds the program, so none runs; after OK the window is idle and stays so,
with no tick and no second summary."""

import time

from drill import (
    ABORT,
    ABOUT,
    EXIT,
    GAME_SECONDS,
    IDLE_LINES,
    START,
    SUMMARY_TITLE,
    Drill,
    expect,
    expect_equal,
    pump_events,
    Scenario,
    step,
)

# Longer than two ticks of a countdown that should not be running.
QUIET_SECONDS = 2.5


def expect_quiet(drill, lines, boxes, what):
    """Watches the window for QUIET_SECONDS: the lines and the open boxes must not change."""
    deadline = time.monotonic() + QUIET_SECONDS
    while time.monotonic() < deadline:
        pump_events()
        expect_equal(drill.shown(), lines, f"lines {what}")
        expect_equal(sorted(drill.boxes()), boxes, f"boxes open {what}")
        time.sleep(0.05)


class CommandsUnderBox(Scenario):
    def test_commands_under_box(self):
        with Drill(self.program) as drill:
            drill.focus()
            step("a game to its end")
            drill.start("I")
            drill.hit()
            drill.wait_for_box(SUMMARY_TITLE, GAME_SECONDS)
            under_box = drill.shown()

            step("the menu under the summary reads as disabled")
            for caption in (START, ABORT, EXIT, ABOUT):
                expect(not drill.item_enabled(caption), f"{caption} reads as disabled under the summary")

            step("choosing Abort, then Start, then About under the summary")
            for caption in (ABORT, START, ABOUT):
                drill.choose(caption)
                drill.settle()
            expect_quiet(drill, under_box, [SUMMARY_TITLE], "under the summary after the commands")
            expect(drill.process.poll() is None, "the program still runs")

            step("OK: idle, and nothing follows")
            drill.close_box(SUMMARY_TITLE)
            drill.expect_idle()
            expect_quiet(drill, IDLE_LINES, [], "after the summary")
            expect(drill.item_enabled(START), "Start can be chosen again")

            step("the commands are the player's again")
            drill.choose(START)
            drill.wait_for_lines(("O", "正解数：0", "まちがえた数：0", "のこり時間：60秒"))
