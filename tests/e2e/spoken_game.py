"""A whole game played by ear: what Orca says at launch, through the menu, at Start, on a hit and a
miss, at a moment of the countdown, in the summary box and at Abort, taken from Orca's own log.
Run as root, the game is played by an unprivileged user on a session of its own."""

import os
import sys
import time

from drill import Drill, run_scenario, step


def explore(program, out):
    from screen_reader import ScreenReader

    with ScreenReader(out) as reader, Drill(program) as drill:
        t0 = time.time()
        reader.wait_for("モジポン Ver0.04 frame.", since=t0 - 5, timeout=20)
        drill.focus()
        actions = []

        def act(name, *keys, typed=None):
            when = time.time()
            actions.append((when, name))
            if typed:
                drill.type(typed)
            else:
                drill.key(*keys)
            time.sleep(1.5)

        act("F10", "F10")
        act("Down", "Down")
        act("Return", "Return")
        act("type i", typed="i")
        act("type q", typed="q")
        act("type y", typed="y")
        while drill.shown()[3] != "のこり時間：29秒":
            time.sleep(0.1)
        act("F10", "F10")
        act("Down", "Down")
        act("Return", "Return")
        for u in reader.said_since(t0 - 5):
            print(f"{u.when - t0:8.3f} {u.text}")
        for when, name in actions:
            print(f"{when - t0:8.3f} ACTION {name}")


def main():
    if "--player" in sys.argv:
        sys.argv.remove("--player")
        run_scenario(lambda program, out: explore(program, out))
        return
    from screen_reader import run_as_player

    program, artifacts = sys.argv[1], sys.argv[2]
    sys.exit(run_as_player(os.path.abspath(__file__), ["--player", program], artifacts))


main()
