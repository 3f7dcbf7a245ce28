"""What a screen reader is handed in a whole game, heard by the listener as NVDA or Narrator would:
one live-region change of the announcer per message, the same texts as on the other front ends,
nothing while a box is open and no seconds kept for after it, the live setting asked for and taken
off as the window goes; and a drill that plays on without the accessibility property service."""

import os
import re
import time
import unittest

from listener import Listener
from wine_desktop import GAME_FIRST_ITEM, HELP_VERSION, IDLE_LINES, Drill, wait_for

ANNOUNCER_ID = 5
LIVE_SETTING = "{c12bcd8e-2a8e-4950-8ae7-3625111d58eb}"
ASSERTIVE = "{VT_I4: 2}"
SUMMARY = "正解数：1\nまちがえた数：1"


class SpokenGameTest(unittest.TestCase):
    def setUp(self):
        self.listener = Listener()
        self.addCleanup(self.listener.close)
        self.table = []

    def hear(self, case, message, since, timeout=15.0):
        """Waits for the next live-region change after the `since`th event and checks it is
        `message`, from the announcer, the only one since; records its delay from `since`."""
        start = self.started[since]
        heard = wait_for(lambda: self.listener.live_regions(since), f"{case}: {message!r}",
                         timeout=timeout)
        self.assertEqual([event.name for event in heard], [message], case)
        event = heard[0]
        self.assertEqual((event.window_class, event.control), ("Static", ANNOUNCER_ID), case)
        self.table.append((case, message, event.arrived - start,
                           event.arrived - self.started.get("game", start)))
        return event

    def act(self, *keys, drill):
        """Types keys into the drill; returns the count of events heard before them."""
        since = len(self.listener.events)
        self.started[since] = time.monotonic()
        drill.keys(*keys)
        return since

    def mark(self):
        since = len(self.listener.events)
        self.started[since] = time.monotonic()
        return since

    def box_read(self, title, drill):
        drill.wait_for_box(title)
        box = wait_for(self.listener.box, f"the box {title} read by the listener",
                       lambda box: box is not None and box[0] == title)
        return box[1]

    def test_a_whole_game_then_an_aborted_one(self):
        self.started = {}
        with Drill(environment={"WINEDEBUG": "fixme+oleacc"}) as drill:
            drill.wait_for_lines(IDLE_LINES)
            self.assertEqual(self.listener.live_regions(), [], "the idle window said something")

            start = self.act(*GAME_FIRST_ITEM, drill=drill)
            self.started["game"] = self.started[start]
            announcer = self.hear("Start", "I", start).window
            self.hear("a hit", "Y", self.act("i", drill=drill))
            self.hear("a miss", "1", self.act("x", drill=drill))

            # The About box speaks for itself, read through its accessible objects.
            before_about = self.act(*HELP_VERSION, drill=drill)
            about = self.box_read("バージョン情報", drill)
            self.assertTrue(any(name.startswith("モジポンVer 0.04\n") for name in about), about)
            drill.close_box("バージョン情報")
            self.assertEqual(self.listener.live_regions(before_about), [], "said during About")

            self.hear("30 seconds left", "のこり時間：30秒 Y", self.mark(), timeout=40)
            self.hear("10 seconds left", "のこり時間：10秒 Y", self.mark(), timeout=30)

            before_summary = self.mark()
            summary = self.box_read("終了", drill)
            self.assertIn(SUMMARY, summary)
            self.assertEqual(self.listener.live_regions(before_summary), [], "said with the summary")
            end = self.mark()
            drill.close_box("終了")
            self.hear("the end of a game", "？", end)

            self.hear("a new game", "O", self.act(*GAME_FIRST_ITEM, drill=drill))
            # The 30 seconds come behind the About box: not said then, nor once it has closed.
            drill.wait_for_lines([None, None, None, "のこり時間：32秒"], timeout=40)
            behind = self.act(*HELP_VERSION, drill=drill)
            drill.wait_for_box("バージョン情報")
            drill.wait_for_lines([None, None, None, "のこり時間：29秒"])
            drill.close_box("バージョン情報")
            time.sleep(1)
            self.assertEqual(self.listener.live_regions(behind), [], "the seconds were kept")
            self.hear("Abort", "？", self.act(*GAME_FIRST_ITEM, drill=drill))

            # Every message came from the one announcer, marked an assertive live region once.
            self.assertEqual({event.window for event in self.listener.live_regions()}, {announcer})
            asked = re.findall(r"AccPropServices_SetHwndProp \(([0-9A-F]+) (\d+) 0 (\{[^}]*\}) "
                               r"[0-9A-F]+ (\{VT_I4: \d+\})\)", drill.output())
            # OBJID_CLIENT, -4, as Wine writes it unsigned.
            self.assertEqual(asked, [(f"{announcer:016X}", str(2**32 - 4), LIVE_SETTING,
                                      ASSERTIVE)])
            # Closed, the window takes the mark off as it goes.
            drill.keys("alt+F4")
            self.assertEqual(drill.exit_status(), 0)
            cleared = re.findall(r"AccPropServices_ClearHwndProps \(([0-9A-F]+) ", drill.output())
            self.assertEqual(cleared, [f"{announcer:016X}"])
        self.write_table()

    def write_table(self):
        rows = [f"{case:20} {message!r:24} {delay:6.2f} s {since:6.2f} s"
                for case, message, delay, since in self.table]
        text = ("what a screen reader is handed; delay from the keys (from the step before, "
                "for the time), then time since the first Start\n")
        text += "\n".join(rows) + "\n"
        print(text)
        if "MOJIPON_ARTIFACTS" in os.environ:
            os.makedirs(os.environ["MOJIPON_ARTIFACTS"], exist_ok=True)
            with open(os.path.join(os.environ["MOJIPON_ARTIFACTS"], "win32-spoken-game.txt"), "w",
                      encoding="utf-8") as table:
                table.write(text)

    def test_plays_on_without_the_property_service(self):
        self.started = {}
        with Drill(environment={"WINEDLLOVERRIDES": "oleacc=d",
                                "WINEDEBUG": "fixme+oleacc"}) as drill:
            drill.wait_for_lines(IDLE_LINES)
            self.hear("Start", "I", self.act(*GAME_FIRST_ITEM, drill=drill))
            drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
            self.hear("a hit", "Y", self.act("i", drill=drill))
            self.assertNotIn("SetHwndProp", drill.output())


if __name__ == "__main__":
    unittest.main()
