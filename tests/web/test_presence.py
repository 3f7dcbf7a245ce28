"""While the page is hidden the player is away: what the live region would be told waits, and the
latest such message is said once the page shows again."""
import unittest

from page_driver import PageTest

# The page hidden or shown again as a browser does it: its visibility changed, then told.
SET_VISIBILITY = """
Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => arguments[0]});
document.dispatchEvent(new Event('visibilitychange'));
"""


class Presence(PageTest):
    def announced(self):
        return self.js("return document.getElementById('announcer').textContent")

    def set_visibility(self, state):
        self.js(SET_VISIBILITY, state)

    def test_a_message_told_while_the_page_is_hidden_is_said_when_it_shows(self):
        self.note('hidden by its visibilityState and a visibilitychange: no engine here hides a '
                  'page on request')
        letter = self.start()
        self.wait_until(lambda: self.announced() == letter, what='the first letter said')
        self.set_visibility('hidden')
        # Two misses, which a present player would each hear.
        wrong = '1' if letter != '1' else '2'
        for misses in (1, 2):
            self.type_text(wrong)
            self.wait_until(lambda: self.count('Label3') == misses, what=f'{misses} misses shown')
        self.settle()
        self.assertEqual(self.announced(), letter)
        self.set_visibility('visible')
        self.wait_until(lambda: self.announced() == '2', what='the latest message said')

    def test_a_shown_page_tells_at_once(self):
        letter = self.start()
        self.wait_until(lambda: self.announced() == letter, what='the first letter said')
        # Shown again without having been hidden: nothing waits, and a miss is said as it comes.
        self.set_visibility('visible')
        self.type_text('1' if letter != '1' else '2')
        self.wait_until(lambda: self.announced() == '1', what='the miss said')


if __name__ == '__main__':
    unittest.main()
