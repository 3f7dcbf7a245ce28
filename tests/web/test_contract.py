"""The window contract (tests/contract/) held against the page's window in each engine: the page's
own document and view.js, with the contract's module in place of the drill's."""
import unittest

from page_driver import Server, open_browser, wait_until
from site_folder import site_folder, site_page


def contract_page():
    return site_folder(
        'contract', site=('view.js', 'page.css', 'gothic.woff2'), tests=('contract-setup.js',),
        modules=('web_window_contract.js', 'web_window_contract.wasm'),
        pages={'index.html': site_page([(
            '<script src="mojipon.js" defer></script>',
            '<script src="contract-setup.js" defer></script>\n'
            '<script src="web_window_contract.js" defer></script>')])})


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
