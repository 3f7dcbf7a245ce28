"""The minute stays a minute when the page's timers are held back: the ticks owed are delivered
as soon as the page runs again, so the seconds line is right and the game ends on time."""
import time
import unittest

from page_support import PageTest


class HiddenTab(PageTest):
    def test_the_seconds_catch_up_after_the_page_was_frozen(self):
        self.start()
        started = time.monotonic()
        self.wait_until(lambda: self.line('Label4') == 'のこり時間：59秒', timeout=3)
        self.cdp('Page.setWebLifecycleState', state='frozen')
        time.sleep(4.5)
        self.cdp('Page.setWebLifecycleState', state='active')
        # Tick n shows 60 - n seconds; n ticks were due by now.
        due = int(time.monotonic() - started)
        self.wait_until(lambda: self.count('Label4') <= 60 - due, timeout=1)
        self.assertGreaterEqual(self.count('Label4'), 60 - due - 1)


if __name__ == '__main__':
    unittest.main()
