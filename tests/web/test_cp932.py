"""The code page 932 cases every front end is held to, in each engine: typed text and shown bytes
both through the shell's table, as the page's module runs it."""
import unittest

from page_driver import Server, open_browser, wait_until
from site_folder import site_folder


class Cp932Cases(unittest.TestCase):
    def test_the_module_converts_every_case_as_windows_does(self):
        folder = site_folder('cases', tests=('cases.html', 'cases-setup.js'),
                             modules=('cp932_cases.js', 'cp932_cases.wasm'))
        server = Server(folder)
        self.addCleanup(server.stop)
        browser = open_browser()
        self.addCleanup(browser.quit)
        browser.get(server.url + 'cases.html')
        wait_until(lambda: browser.js('return window.casesDone'), 'the cases to run')
        self.assertEqual(browser.js('return window.caseFailures'), [])
        self.assertEqual(browser.page_errors(), [])


if __name__ == '__main__':
    unittest.main()
