"""A program whose window cannot come up says so and ends with status 1."""

import os
import subprocess
import unittest

from wine_desktop import WINE, require_tools, stop_wine, wine_environment


class StartupFailureTest(unittest.TestCase):
    def test_no_display_ends_with_status_1(self):
        require_tools()
        # Without an X display Wine cannot create the window.
        environment = wine_environment(display=None)
        environment["WINEDEBUG"] = "-all,err+winediag"
        try:
            finished = subprocess.run([WINE, os.environ["MOJIPON_EXE"]], env=environment,
                                      stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        finally:
            stop_wine(environment)
        self.assertIn(b"nodrv_CreateWindow", finished.stderr)
        self.assertEqual(finished.returncode, 1, finished.stderr)


if __name__ == "__main__":
    unittest.main()
