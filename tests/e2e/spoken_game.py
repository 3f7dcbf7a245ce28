"""A whole game played by ear with Orca: the title at launch, the menu item by item, the first
letter at Start, the next letter after a hit, a miss, two moments of the countdown, the summary
box, and Abort back to idle, with the player's desktop in Japanese. What Orca said is taken from
its own log and must be exactly what a case expects, key echo included; the timeline of the run
is kept in build/artifacts/spoken-game.txt.

Run as root, the game is played by an unprivileged user on a session of its own."""

import os
import time

from drill import TIME, Drill, Scenario, expect_equal, step
from screen_reader import AS_PLAYER, ScreenReader, run_as_player

TITLE = "モジポン Ver0.04 フレーム."
# One full minute after Start, with room for a busy machine.
MINUTE = 90.0


class Case:
    """An action, or a moment to wait for, and everything Orca is to say until the next case."""

    def __init__(self, name, said, keys=(), typed=None, line=None):
        self.name, self.said, self.keys, self.typed, self.line = name, said, keys, typed, line


CASES = [
    Case("launch: the window's title", [TITLE]),
    Case("F10: the menu bar", ["F10 ", "ゲーム."], keys=["F10"]),
    Case("Down: the Game menu opens on Start", ["スタート."], keys=["Down"]),
    Case("Down: Exit", ["終了."], keys=["Down"]),
    Case("Up: Start again", ["スタート."], keys=["Up"]),
    Case("Return: Start, and the first letter", ["return ", TITLE, "I."], keys=["Return"]),
    Case("a hit: the next letter", ["i ", "Y."], typed="i"),
    Case("a miss: the count of misses", ["q ", "1."], typed="q"),
    Case("30 seconds left, then the letter", ["のこり時間：30秒 Y."], line="のこり時間：30秒"),
    Case("10 seconds left, then the letter", ["のこり時間：10秒 Y."], line="のこり時間：10秒"),
    Case("the summary box", ["警告 終了.", "正解数：1\nまちがえた数：1.", "OK プッシュボタン."], line="のこり時間：0秒"),
    Case("Return: the box closes, back to idle", ["return ", TITLE, "？"], keys=["Return"]),
    Case("F10 during idle", ["F10 ", "ゲーム."], keys=["F10"]),
    Case("Down: Start", ["スタート."], keys=["Down"]),
    Case("Return: a new game goes on with the letters", ["return ", TITLE, "O."], keys=["Return"]),
    Case("F10 during a game", ["F10 ", "ゲーム."], keys=["F10"]),
    Case("Down: Abort", ["中止."], keys=["Down"]),
    Case("Return: Abort, back to idle", ["return ", TITLE, "？"], keys=["Return"]),
]


def play_cases(cases, reader, act, start, path, after=None):
    """The one loop of a game by ear, on the desktop and on the page: each case acted by
    `act(case)`, which returns the moment of its action, and everything the case expects waited
    for in what Orca says before the next case begins; `after(case)` then, when given. Returns the
    timeline, each case with the moment of its action and what Orca said from its beginning (the
    first case's: `start`) until the next case began, and keeps it in `path` however the game
    ended."""
    windows = []  # each case, the moment it began, the moment the next began, its action's
    try:
        for case in cases:
            step(case.name)
            begun = time.time() if windows else start
            if windows:
                windows[-1][2] = begun
            windows.append([case, begun, None, None])
            windows[-1][3] = act(case)
            for text in case.said:
                reader.wait_for(text, since=begun)
            if after:
                after(case)
    finally:
        timeline = [(case, acted or begun, [u for u in reader.said_since(begun) if ended is None or u.when < ended])
                    for case, begun, ended, acted in windows]
        if timeline:
            write_timeline(path, timeline, start)
    return timeline


def play(program, out):
    with ScreenReader(out) as reader:
        start = time.time()
        with Drill(program) as drill:
            def act(case):
                if case is CASES[0]:
                    return start
                if case.line:
                    drill.wait_for_line(TIME, case.line, MINUTE)
                    return time.time()
                acted = time.time()
                if case.typed:
                    drill.type(case.typed)
                else:
                    drill.key(*case.keys)
                return acted

            def after(case):
                if case is CASES[0]:
                    drill.focus()

            timeline = play_cases(CASES, reader, act, start, os.path.join(out, "spoken-game.txt"), after)
    for case, acted, said in timeline:
        expect_equal([u.text for u in said], case.said, f"what Orca said for {case.name!r}")


def write_timeline(path, timeline, start):
    with open(path, "w") as file:
        file.write("time (s)  case  ->  what Orca said (delay after the action or tick, ms)\n")
        for case, acted, said in timeline:
            spoken = "; ".join(f"{u.text!r} +{(u.when - acted) * 1000:.0f}" for u in said)
            file.write(f"{acted - start:8.3f}  {case.name}  ->  {spoken}\n")
    with open(path) as file:
        print(file.read(), flush=True)


class SpokenGame(Scenario):
    def test_spoken_game(self):
        if os.environ.get(AS_PLAYER) == "1":
            play(self.program, self.artifacts)
        else:
            status = run_as_player(__file__, self.artifacts)
            self.assertEqual(status, 0, "the game played by ear by the player (its report is above)")
