"""Runs a Windows test program in the tests' Wine, on the X display it was given (DISPLAY), and
exits with its status once every process of the prefix has ended."""

import os
import subprocess
import sys

import wine_desktop


def main(arguments):
    wine_desktop.require_tools()
    environment = wine_desktop.wine_environment(os.environ["DISPLAY"])
    try:
        return subprocess.run([wine_desktop.WINE, *arguments], env=environment,
                              stdin=subprocess.DEVNULL, timeout=240).returncode
    finally:
        wine_desktop.stop_wine(environment)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
