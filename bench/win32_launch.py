"""Launch-to-window time of the Windows program under Wine: from starting `wine64 mojipon.exe` to
its window being mapped on the X server, polled with xdotool every few milliseconds.

Cold runs start with no wineserver for the prefix; warm runs find it (and Wine's desktop process)
already running, as a player's second launch would.

    tests/support/with-display.sh --no-wm python3 bench/win32_launch.py [RUNS]
    (after scripts/build.sh)
"""

import os
import statistics
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(root, "win32", "tests"), os.path.join(root, "tests", "support")]
build = os.environ.get("BUILD_DIR", os.path.join(root, "build"))
os.environ.setdefault("MOJIPON_EXE", os.path.join(build, "win32", "cross", "mojipon.exe"))
os.environ.setdefault("MOJIPON_WINE_DIR", os.path.join(build, "win32", "bench-wine"))

import wine_desktop  # noqa: E402
import wine_prefix  # noqa: E402

PATTERN = "^" + wine_desktop.WINDOW_CAPTION.replace(".", r"\.") + "$"


def window_shown(environment):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", PATTERN],
                          env=environment, stdout=subprocess.PIPE, text=True).stdout.split()


def launch(environment):
    """Seconds until the window is mapped; the program is closed again afterwards."""
    started = time.monotonic()
    program = subprocess.Popen([wine_desktop.WINE, os.environ["MOJIPON_EXE"]], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not (windows := window_shown(environment)):
        time.sleep(0.002)
    elapsed = time.monotonic() - started
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0], "key", "alt+F4"],
                   env=environment, check=True)
    program.wait(timeout=30)
    return elapsed


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    if not os.path.isdir(os.path.join(wine_desktop.wine_dir(), "prefix")):
        wine_prefix.create()
    environment = wine_desktop.wine_environment(os.environ["DISPLAY"])
    try:
        cold = []
        for _ in range(runs):
            wine_desktop.stop_wine(environment)
            cold.append(launch(environment))
        warm = [launch(environment) for _ in range(runs)]
    finally:
        wine_desktop.stop_wine(environment)
    for name, times in (("cold", cold), ("warm", warm)):
        print(f"{name}: median {statistics.median(times) * 1000:.0f} ms, "
              f"min {min(times) * 1000:.0f} ms, max {max(times) * 1000:.0f} ms "
              f"over {len(times)} launches")


if __name__ == "__main__":
    main()
