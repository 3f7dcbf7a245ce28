"""A picture of the window during a game, kept for a person to look at."""

import os
import subprocess

import pyatspi

from drill import LETTER, Drill, darkest_and_lightest, Scenario, step, wait_until


class Screenshot(Scenario):
    def test_screenshot(self):
        os.makedirs(self.artifacts, exist_ok=True)
        shot = os.path.join(self.artifacts, "game-window.png")
        with Drill(self.program) as drill:
            drill.focus()
            drill.start_with_a_hit_and_a_miss()

            letter_area = drill.lines[LETTER].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

            def letter_drawn():
                subprocess.run(["import", "-window", "root", shot], check=True)
                darkest, lightest = darkest_and_lightest(shot, letter_area)
                # Black ink on the light window colour.
                return darkest < 0.3 and lightest > 0.7

            step(f"screenshot to {shot}")
            wait_until(f"letter drawn in {shot}", letter_drawn)
