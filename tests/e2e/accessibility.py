"""The window as a screen reader meets it: a frame named by its caption, the four lines as labels
read by name, and each new letter and count announced once as a name change."""

import pyatspi

from drill import HITS, IDLE_LINES, LETTER, WINDOW_TITLE, Drill, expect_equal, Scenario, step


class Accessibility(Scenario):
    def test_accessibility(self):
        with Drill(self.program) as drill:
            expect_equal(drill.frame.getRole(), pyatspi.ROLE_FRAME, "role of the window")
            expect_equal(drill.frame.name, WINDOW_TITLE, "name of the window")
            expect_equal([line.getRole() for line in drill.lines], [pyatspi.ROLE_LABEL] * 4, "roles of the lines")
            expect_equal(drill.shown(), IDLE_LINES, "lines at launch")

            step("Start")
            drill.focus()
            drill.start("I")
            expect_equal(drill.names_announced(LETTER), ["I"], "letter changes announced after Start")

            step("two hits, each announced before the next key")
            drill.hit()
            expect_equal(drill.names_announced(LETTER), ["I", "Y"], "letter changes announced after a hit")
            drill.hit()
            expect_equal(drill.names_announced(LETTER), ["I", "Y", "O"], "letter changes announced after two hits")
            expect_equal(drill.names_announced(HITS), ["正解数：0", "正解数：1", "正解数：2"], "hit line changes announced")
