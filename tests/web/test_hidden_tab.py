"""The minute stays a minute when the page's timers are held back: the ticks owed are delivered
as soon as the page runs again, so the seconds line is right and the game ends on time."""
import time
import unittest

from page_driver import PageTest
from shown_texts import seconds_left

HELD_SECONDS = 4.5


class HiddenTab(PageTest):
    def hold_the_page(self):
        if self.browser.can('lifecycle_freeze'):
            self.browser.cdp('Page.setWebLifecycleState', state='frozen')
            time.sleep(HELD_SECONDS)
            self.browser.cdp('Page.setWebLifecycleState', state='active')
        else:
            self.note('no freezing of a page here: its timers are held back by keeping its main '
                      f'thread busy for {HELD_SECONDS} s')
            self.js('const until = performance.now() + arguments[0];'
                    'while (performance.now() < until) {}', HELD_SECONDS * 1000)

    def test_the_seconds_catch_up_after_the_page_was_held(self):
        self.start()
        started = time.monotonic()
        self.wait_until(lambda: self.line('Label4') == seconds_left(59), timeout=3)
        self.hold_the_page()
        # Tick n shows 60 - n seconds; n ticks were due by now.
        due = int(time.monotonic() - started)
        self.wait_until(lambda: self.count('Label4') <= 60 - due, timeout=1)
        self.assertGreaterEqual(self.count('Label4'), 60 - due - 1)


if __name__ == '__main__':
    unittest.main()
