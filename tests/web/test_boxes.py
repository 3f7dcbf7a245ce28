"""The boxes hold the whole page: no key, command or pointer reaches the window under them, by any
path; OK closes them by Return, Escape and the pointer."""
import unittest

from page_driver import NOTE_BEFORE_CALLS, PageTest, Server, engine_named, open_browser, wait_ready, wait_until
from shown_texts import ABOUT_FIRST_LINE, ABOUT_TITLE, AGAIN, ENDED, IDLE_LETTER, IDLE_LINES


class AboutBox(PageTest):
    def test_the_about_box_shows_the_version_first_then_an_empty_line_then_the_notices(self):
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        title, text = self.boxes()[0]
        self.assertEqual(title, ABOUT_TITLE)
        lines = text.split('\n')
        self.assertEqual(len(lines), 6)
        self.assertEqual(lines[:2], [ABOUT_FIRST_LINE, ''])
        self.assertTrue(all(lines[2:]))
        # OK takes the focus once the message has been read as the focus (a frame later).
        self.wait_until(lambda: self.js('return document.activeElement.className') == 'boxOk')

    def test_ok_closes_by_return_escape_and_the_pointer(self):
        closers = {
            'Return': lambda: self.key('Enter'),
            'Escape': lambda: self.key('Escape'),
            'pointer': lambda: self.browser.click_at(*self.js(
                "const r = document.querySelector('dialog .boxOk').getBoundingClientRect();"
                "return [r.x + r.width / 2, r.y + r.height / 2]")),
        }
        for name, close in closers.items():
            with self.subTest(name):
                self.choose('M_Help', 'M_Ver')
                self.wait_until(lambda: len(self.boxes()) == 1)
                close()
                self.wait_until(lambda: self.boxes() == [])
                self.assertEqual(self.focused(), 'typing')


class UnderABox(PageTest):
    def test_no_key_command_or_pointer_reaches_the_game_under_the_about_box(self):
        letter = self.start()
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        counts = self.lines()[1:3]
        form = self.js("const r = document.getElementById('Form1').getBoundingClientRect();"
                       "return [r.x + r.width / 2, r.y + r.height / 2]")
        attempts = {
            'typed letter': lambda: self.type_text(letter.lower() + '1'),
            'text without keys': lambda: self.insert_text(letter),
            'control key': lambda: self.key('Backspace'),
            # In menu mode Down would open the menu; Return would be OK's, which has the focus.
            'F10 then Down': lambda: (self.key('F10'), self.key('ArrowDown')),
            'Alt then Down': lambda: (self.key('Alt'), self.key('ArrowDown')),
            'click of Abort by script': lambda: self.js("document.getElementById('K3').click()"),
            'pointer on the menu bar': lambda: self.browser.click_at(form[0] - 100, form[1] - 45),
        }
        for name, attempt in attempts.items():
            with self.subTest(name):
                seconds = self.count('Label4')
                attempt()
                # The control: the countdown goes on under the box, as a box's own event loop
                # lets it, and its next tick comes after whatever the attempt queued.
                self.wait_until(lambda: self.count('Label4') < seconds, timeout=3)
                self.assertEqual(self.lines()[1:3], counts)
                self.assertNotEqual(self.line('Label1'), IDLE_LETTER)
                self.assertEqual(len(self.boxes()), 1)
                self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))


class Exit(PageTest):
    def test_exit_in_a_tab_stops_everything_and_offers_a_new_start(self):
        self.start()
        self.js(NOTE_BEFORE_CALLS + "window.ticksAfterExit = null; noteBefore('_web_tick', () => {"
                " if (window.ticksAfterExit !== null) window.ticksAfterExit += 1; });")
        self.choose('K1', 'Exit1')
        self.wait_for('#ended')
        self.js('window.ticksAfterExit = 0')
        self.assertEqual(self.js("return document.querySelector('#ended p').textContent"), ENDED)
        self.assertFalse(self.js("return !!document.getElementById('Form1')"))
        self.assertEqual(self.boxes(), [])
        # A page timer of 1.5 s fires after every tick that would have been due within it.
        self.browser.js_async('setTimeout(() => done(), 1500)')
        self.assertEqual(self.js('return window.ticksAfterExit'), 0)
        self.assertEqual(self.js("return document.getElementById('again').textContent"), AGAIN)
        self.click('again')
        wait_ready(self.browser)
        self.assertEqual(self.lines(), IDLE_LINES)


class ExitInAppWindow(unittest.TestCase):
    def test_exit_closes_an_installed_apps_window(self):
        server = Server()
        self.addCleanup(server.stop)
        engine = engine_named()
        if engine != 'chromium':
            # No app window to open here: what the page decides by is held instead.
            print(f'[{engine}] an installed app\'s window opens in Chromium alone here; in this '
                  'engine the tab is shown to be no app window, so Exit leaves the page that '
                  'says so (the test above)', flush=True)
            browser = open_browser()
            self.addCleanup(browser.quit)
            browser.get(server.url)
            self.assertFalse(browser.js("return matchMedia('(display-mode: standalone)').matches"))
            return
        from selenium.common.exceptions import WebDriverException
        browser = open_browser(app=server.url)
        self.addCleanup(browser.quit)
        wait_ready(browser)
        self.assertTrue(browser.js("return matchMedia('(display-mode: standalone)').matches"))
        browser.click('K1')
        browser.click('K2')
        wait_until(lambda: browser.js("return document.getElementById('Label1').textContent")
                   != IDLE_LETTER, 'a game')
        browser.click('K1')
        browser.click('Exit1')

        def closed():
            try:
                return browser.driver.window_handles == []
            except WebDriverException:
                return True
        wait_until(closed, 'the app window to close')


if __name__ == '__main__':
    unittest.main()
