"""The boxes hold the whole page: no key, command or pointer reaches the window under them, by any
path; OK closes them by Return, Escape and the pointer."""
import time
import unittest

from page_support import NOTE_BEFORE_CALLS, PageTest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


class AboutBox(PageTest):
    def test_the_about_box_shows_the_version_first_then_an_empty_line_then_the_notices(self):
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        title, text = self.boxes()[0]
        self.assertEqual(title, 'バージョン情報')
        lines = text.split('\n')
        self.assertEqual(len(lines), 6)
        self.assertEqual(lines[:2], ['モジポンVer 0.04', ''])
        self.assertTrue(all(lines[2:]))
        # OK takes the focus once the message has been read as the focus (a frame later).
        self.wait_until(lambda: self.js('return document.activeElement.className') == 'boxOk')

    def test_ok_closes_by_return_escape_and_the_pointer(self):
        closers = {
            'Return': lambda: self.driver.switch_to.active_element.send_keys(Keys.RETURN),
            'Escape': lambda: self.driver.switch_to.active_element.send_keys(Keys.ESCAPE),
            'pointer': lambda: self.driver.find_element(By.CSS_SELECTOR, 'dialog .boxOk').click(),
        }
        for name, close in closers.items():
            with self.subTest(name):
                self.choose('M_Help', 'M_Ver')
                self.wait_until(lambda: len(self.boxes()) == 1)
                close()
                self.wait_until(lambda: self.boxes() == [])
                self.assertEqual(self.js('return document.activeElement.id'), 'typing')


class UnderABox(PageTest):
    def test_no_key_command_or_pointer_reaches_the_game_under_the_about_box(self):
        letter = self.start()
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        counts = self.lines()[1:3]
        attempts = {
            'typed letter': lambda: self.type_text(letter.lower() + '1'),
            'text without keys': lambda: self.cdp('Input.insertText', text=letter),
            'control key': lambda: self.key('Backspace', key_code=8),
            'F10 then Return': lambda: (self.key('F10', key_code=121),
                                        self.key('Enter', key_code=13)),
            'Alt then Down then Return': lambda: (self.key('Alt', code='AltLeft', key_code=18),
                                                  self.key('ArrowDown', key_code=40),
                                                  self.key('Enter', key_code=13)),
            'click of Abort by script': lambda: self.js("document.getElementById('K3').click()"),
            'pointer on the menu bar': lambda: ActionChains(self.driver).move_to_element(
                self.driver.find_element(By.ID, 'Form1')).move_by_offset(-100, -45).click()
                .perform(),
        }
        for name, attempt in attempts.items():
            with self.subTest(name):
                attempt()
                time.sleep(0.1)
                self.assertEqual(self.lines()[1:3], counts)
                self.assertNotEqual(self.line('Label1'), '？')
                self.assertEqual(len(self.boxes()), 1)
                self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))
        # The countdown goes on under the box, as a box's own event loop lets it.
        seconds = self.count('Label4')
        self.wait_until(lambda: self.count('Label4') < seconds, timeout=3)


class Exit(PageTest):
    def test_exit_in_a_tab_stops_everything_and_offers_a_new_start(self):
        self.start()
        self.js(NOTE_BEFORE_CALLS + "window.ticksAfterExit = null; noteBefore('_web_tick', () => {"
                " if (window.ticksAfterExit !== null) window.ticksAfterExit += 1; });")
        self.choose('K1', 'Exit1')
        self.wait_for('#ended')
        self.js('window.ticksAfterExit = 0')
        self.assertEqual(self.js("return document.querySelector('#ended p').textContent"),
                         'モジポンは終了しました。')
        self.assertIsNone(self.driver.find_elements(By.ID, 'Form1') or None)
        self.assertEqual(self.boxes(), [])
        time.sleep(1.5)
        self.assertEqual(self.js('return window.ticksAfterExit'), 0)
        again = self.driver.find_element(By.ID, 'again')
        self.assertEqual(again.text, 'もう一度はじめる')
        again.click()
        self.wait_for('#Form1[data-ready]')
        self.assertEqual(self.lines(), ['？', '正解数：', 'まちがえた数：', 'のこり時間：'])


class ExitInAppWindow(unittest.TestCase):
    def test_exit_closes_an_installed_apps_window(self):
        from page_support import Server, chromium
        from selenium.common.exceptions import WebDriverException
        server = Server()
        self.addCleanup(server.stop)
        driver = chromium(app=server.url)
        self.addCleanup(driver.quit)
        page = PageTest('run')
        page.driver = driver
        page.wait_for('#Form1[data-ready]')
        self.assertTrue(page.js("return matchMedia('(display-mode: standalone)').matches"))
        page.start()
        page.choose('K1', 'Exit1')

        def closed(_):
            try:
                return driver.window_handles == []
            except WebDriverException:
                return True
        WebDriverWait(driver, 10).until(closed)


if __name__ == '__main__':
    unittest.main()
