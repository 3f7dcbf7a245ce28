"""Ending the program during a game, by Game ▸ Exit and by closing the window through the window
manager (Alt+F4): status 0 each time, and no summary on the way out."""

from drill import EXIT, Drill, expect_equal, Scenario, step

ENDINGS = {
    "Game ▸ Exit": lambda drill: drill.choose(EXIT),
    "closing the window": lambda drill: drill.key("alt+F4"),
}


class ExitAndClose(Scenario):
    def test_exit_and_close(self):
        for how, end in ENDINGS.items():
            with Drill(self.program) as drill:
                step(f"a game, then {how}")
                drill.focus()
                drill.start("I")
                drill.hit()
                end(drill)
                expect_equal(drill.wait_for_exit_without_box(), 0, f"exit status after {how}")
