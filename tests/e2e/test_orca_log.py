"""What the screen reader tests take from Orca's debug log: each utterance once, with its time,
from lines as Orca 43 wrote them in the runs here."""

import unittest

from screen_reader import OrcaLog

MIDNIGHT = 1_000_000.0
LOG = """\
21:45:56.832044 - SPEECH OUTPUT: 'chrome://new-tab-page-third-party'[{'established': False}]
21:45:56.835319 - SPEECH DISPATCHER: Speaking '<speak><mark name="0:33"/>chrome://new-tab-page-third-party</speak>' 
                  ORCA rate 5.0, pitch 5.0, volume 5.0, language ja, punctuation: MOST 
21:45:57.086851 - SPEECH OUTPUT: 'モジポン Ver0.04 エントリ.'{'established': False}
21:45:57.089301 - SPEECH OUTPUT: 'Focus mode'{'established': False}
21:49:02.790269 - SPEECH OUTPUT: '終了 正解数：1
                  まちがえた数：1.'{'established': False}
21:49:02.791146 - SPEECH DISPATCHER: Speaking '<speak><mark name="0:2"/>終了 <mark name="3:8"/>正解数：1
                  <mark name="9:18"/>まちがえた数：1.</speak>' 
21:47:55.551342 - SPEECH OUTPUT: 'OK プッシュボタン.'{'established': False}
"""


class OrcaLogTest(unittest.TestCase):
    def test_each_utterance_once_with_its_time(self):
        log = OrcaLog(MIDNIGHT)
        said = [u for u in map(log.read, LOG.splitlines()) if u]
        self.assertEqual([u.text for u in said], [
            # Logged with a list of voices: read as it ends, not taken as the start of a longer one.
            "chrome://new-tab-page-third-party",
            "モジポン Ver0.04 エントリ.",
            "Focus mode",
            "終了 正解数：1\nまちがえた数：1.",
            "OK プッシュボタン.",
        ])
        self.assertAlmostEqual(said[0].when, MIDNIGHT + 21 * 3600 + 45 * 60 + 56.832044, places=5)
        self.assertAlmostEqual(said[3].when, MIDNIGHT + 21 * 3600 + 49 * 60 + 2.790269, places=5)


if __name__ == "__main__":
    unittest.main()
