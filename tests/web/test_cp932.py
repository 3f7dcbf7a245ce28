"""The code page 932 cases every front end is held to, in Chromium: typed text through the shell's
table as the page's module runs it, shown bytes through the browser's decoder."""
import os
import unittest

from page_support import Server, chromium

MODULES = os.environ.get('MOJIPON_WEB_MODULES', '')
HERE = os.path.dirname(os.path.abspath(__file__))


class Cp932Cases(unittest.TestCase):
    def test_the_browser_converts_every_case_as_windows_does(self):
        folder = os.path.join(MODULES, 'cases')
        os.makedirs(folder, exist_ok=True)
        for name in ('cases.html', 'cases-setup.js'):
            with open(os.path.join(HERE, name), 'rb') as source, \
                    open(os.path.join(folder, name), 'wb') as copy:
                copy.write(source.read())
        for name in ('cp932_cases.js', 'cp932_cases.wasm'):
            target = os.path.join(folder, name)
            if os.path.lexists(target):
                os.remove(target)
            os.symlink(os.path.join(MODULES, name), target)
        server = Server(folder)
        self.addCleanup(server.stop)
        driver = chromium()
        self.addCleanup(driver.quit)
        driver.get(server.url + 'cases.html')
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(driver, 10).until(lambda d: d.execute_script('return window.casesDone'))
        self.assertEqual(driver.execute_script('return window.caseFailures'), [])


if __name__ == '__main__':
    unittest.main()
