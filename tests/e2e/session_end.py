"""The end of a session during a game: the service manager's SIGTERM, a closed session's SIGHUP,
an interrupt. Each ends the program in order with status 0 and no summary on the way out."""

import signal

from drill import Drill, expect_equal, Scenario, step


class SessionEnd(Scenario):
    def test_session_end(self):
        for ending in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with Drill(self.program) as drill:
                step(f"a game, then {ending.name}")
                drill.focus()
                drill.start("I")
                drill.hit()
                drill.process.send_signal(ending)
                expect_equal(drill.wait_for_exit_without_box(), 0, f"exit status after {ending.name}")
