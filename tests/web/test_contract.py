"""The window contract (tests/contract/) held against the page's window in Chromium: the page's
own document and view.js, with the contract's module in place of the drill's."""
import os
import shutil
import unittest

from page_support import SITE, Server, chromium
from selenium.webdriver.support.ui import WebDriverWait

MODULES = os.environ.get('MOJIPON_WEB_MODULES', '')
HERE = os.path.dirname(os.path.abspath(__file__))


def contract_page():
    folder = os.path.join(MODULES, 'contract')
    os.makedirs(folder, exist_ok=True)
    for name in ('view.js', 'countdown.js', 'page.css', 'gothic.woff2'):
        shutil.copy(os.path.join(SITE, name), folder)
    shutil.copy(os.path.join(HERE, 'contract-setup.js'), folder)
    for name in ('web_window_contract.js', 'web_window_contract.wasm'):
        shutil.copy(os.path.join(MODULES, name), folder)
    with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as page:
        html = page.read()
    module = '<script src="mojipon.js" defer></script>'
    assert module in html
    html = html.replace(module, '<script src="contract-setup.js" defer></script>\n'
                        '<script src="web_window_contract.js" defer></script>')
    with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as page:
        page.write(html)
    return folder


class WebWindowContract(unittest.TestCase):
    def test_the_page_window_keeps_the_contract(self):
        server = Server(contract_page())
        self.addCleanup(server.stop)
        driver = chromium()
        self.addCleanup(driver.quit)
        driver.get(server.url)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script('return window.contract && window.contract.done'))
        results = driver.execute_script('return window.contract.results')
        self.assertTrue(results)
        for name, passed, failure in results:
            with self.subTest(name):
                self.assertTrue(passed, failure)


if __name__ == '__main__':
    unittest.main()
