"""The About box during a game: the countdown goes on under it, the summary opens over it on the
last tick, and once both are closed the window is idle and takes keys again."""

from drill import (
    ABORT,
    ABOUT,
    ABOUT_TITLE,
    EXIT,
    GAME_SECONDS,
    IDLE_LINES,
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


class AboutDuringGame(Scenario):
    def test_about_during_game(self):
        with Drill(self.program) as drill:
            drill.focus()
            drill.start_with_a_hit_and_a_miss()

            step("About")
            drill.choose(ABOUT)
            about = drill.wait_for_box(ABOUT_TITLE)
            expect(about.text().startswith("モジポンVer 0.04\n\n"), f"About text begins with the version: {about.text()!r}")
            before = drill.shown()[TIME]
            wait_until(f"tick under the About box (time line stayed {before!r})", lambda: drill.shown()[TIME] != before)
            expect(ABOUT_TITLE in drill.boxes(), "About box open while the countdown goes on")

            step("waiting for the summary over the About box")
            summary = drill.wait_for_box(SUMMARY_TITLE, GAME_SECONDS)
            expect(ABOUT_TITLE in drill.boxes(), "About box still open under the summary")
            expect_equal(summary.text(), "正解数：1\nまちがえた数：1", "summary")
            wait_until("active summary", summary.is_active)

            step("closing the summary, then the About box")
            drill.close_box(SUMMARY_TITLE)
            drill.wait_for_lines(IDLE_LINES)
            expect(ABOUT_TITLE in drill.boxes(), "About box still open once the game is over")
            # The About box still holds the program: its menu reads as disabled until it closes.
            for caption in (START, ABORT, EXIT, ABOUT):
                expect(not drill.item_enabled(caption), f"{caption} reads as disabled under the About box")
            drill.close_box(ABOUT_TITLE)
            wait_until("main window active after both boxes", drill.window_active)
            drill.expect_idle()

            step("a new game takes keys")
            drill.start("O")
            drill.hit()
