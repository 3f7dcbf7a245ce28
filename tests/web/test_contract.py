"""The window contract (tests/contract/) held against the page's window in each engine: the page's
own document and script, with the contract's module in place of the drill's."""
import os
import shutil
import unittest

from page_driver import Server, open_browser, wait_until
from site_folder import MODULES, VIEW_SCRIPT, site_folder, site_page


def contract_page():
    """The site with the contract's module in the drill's place, under the name the page loads,
    its setup run before it."""
    folder = site_folder(
        'contract', whole_site=True,
        tests=('contract-setup.js',),
        modules=('web_window_contract.wasm',),
        pages={'index.html': site_page([(
            VIEW_SCRIPT, VIEW_SCRIPT + '<script src="contract-setup.js" defer></script>')])})
    shutil.copy(os.path.join(MODULES, 'web_window_contract.js'), os.path.join(folder, 'mojipon.js'))
    return folder


class WebWindowContract(unittest.TestCase):
    def test_the_page_window_keeps_the_contract(self):
        server = Server(contract_page())
        self.addCleanup(server.stop)
        browser = open_browser()
        self.addCleanup(browser.quit)
        browser.get(server.url)
        wait_until(lambda: browser.js('return !!(window.contract && window.contract.done)'),
                   'the contract to run', timeout=60)
        results = browser.js('return window.contract.results')
        self.assertTrue(results)
        for name, passed, failure in results:
            with self.subTest(name):
                self.assertTrue(passed, failure)
        self.assertEqual(browser.page_errors(), [])


if __name__ == '__main__':
    unittest.main()
