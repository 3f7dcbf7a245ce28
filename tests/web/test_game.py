"""A whole game in the page, in real time: hits, misses, ticks, the About box opened before the
end, the summary over it at 60 s, and the window back at idle once the summary is closed."""
import time
import unittest

from page_driver import PageTest
from shown_texts import (ABOUT_TITLE, IDLE_LETTER, IDLE_LINES, SUMMARY_TITLE, TIME_PREFIX, hits,
                         misses, seconds_left)


class WholeGame(PageTest):
    def test_a_minute_with_the_summary_over_the_about_box(self):
        self.assertEqual(self.lines(), IDLE_LINES)
        letter = self.start()
        started = time.monotonic()
        self.assertEqual(self.lines()[1:], [hits(0), misses(0), seconds_left(60)])
        self.assertFalse(self.item_listed('K2'))
        self.assertTrue(self.item_listed('K3'))

        self.type_text(letter.lower())
        self.wait_until(lambda: self.line('Label2') == hits(1))
        self.type_text('1')
        self.wait_until(lambda: self.line('Label3') == misses(1))
        self.wait_until(lambda: self.line('Label4') == seconds_left(58), timeout=5)

        # About late in the game; the countdown goes on under it and the summary comes over it.
        self.wait_until(lambda: self.line('Label4') == seconds_left(3), timeout=65)
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.wait_until(lambda: len(self.boxes()) == 2, timeout=10)
        ended = time.monotonic() - started
        self.assertGreaterEqual(ended, 59.8)
        self.assertLess(ended, 61.5)
        self.assertEqual(self.boxes()[-1], (SUMMARY_TITLE, f'{hits(1)}\n{misses(1)}'))
        self.assertEqual(self.line('Label4'), seconds_left(0))
        # Under the summary no key and no command reaches the game, which returns to idle only
        # once the player has closed the box.
        shown = self.line('Label1')
        self.insert_text(shown.lower() + '1')
        self.js("document.getElementById('K3').click(); document.getElementById('K2').click()")
        self.key('F10')
        self.key('ArrowDown')
        self.settle()
        self.assertEqual(self.lines(), [shown, hits(1), misses(1), seconds_left(0)])
        self.assertEqual(len(self.boxes()), 2)
        self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))

        self.key('Enter')
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.assertEqual(self.boxes()[0][0], ABOUT_TITLE)
        self.assertEqual(self.lines(), IDLE_LINES)
        self.assertTrue(self.item_listed('K2'))
        self.assertFalse(self.item_listed('K3'))
        self.key('Escape')
        self.wait_until(lambda: self.boxes() == [])
        self.assertEqual(self.focused(), 'typing')


class Abort(PageTest):
    def test_abort_stops_the_game_without_a_summary(self):
        self.start()
        self.type_text('1')
        self.wait_until(lambda: self.line('Label3') == misses(1))
        self.choose('K1', 'K3')
        self.wait_until(lambda: self.line('Label1') == IDLE_LETTER)
        self.assertEqual(self.lines(), IDLE_LINES)
        self.assertTrue(self.item_listed('K2'))
        # A page timer set now fires after any tick that was due within its time: the stopped
        # countdown's first tick would have come before it.
        self.browser.js_async('setTimeout(() => done(), 1300)')
        self.assertEqual(self.line('Label4'), TIME_PREFIX)
        self.assertEqual(self.boxes(), [])
        # The control: a new game's countdown does show its ticks.
        self.start()
        self.wait_until(lambda: self.line('Label4') == seconds_left(59), timeout=3)


if __name__ == '__main__':
    unittest.main()
