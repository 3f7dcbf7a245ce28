"""Once loaded, the page plays with its server gone; Chromium finds it installable."""
import unittest

from page_support import PageTest


class Offline(PageTest):
    def test_the_drill_plays_after_a_reload_with_the_server_stopped(self):
        self.driver.set_script_timeout(20)
        self.driver.execute_async_script(
            'const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())')
        self.server.stop()
        self.load()
        self.assertEqual(self.line('Label1'), '？')
        letter = self.start()
        self.type_text(letter.lower())
        self.wait_until(lambda: self.line('Label2') == '正解数：1')
        # Everything came from the cache: not one request reached the network.
        self.assertTrue(self.js(
            "return performance.getEntriesByType('resource').every(e => e.transferSize === 0)"))

    def test_chromium_reports_the_page_installable(self):
        self.driver.set_script_timeout(20)
        self.driver.execute_async_script(
            'const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())')
        self.assertEqual(self.cdp('Page.getInstallabilityErrors')['installabilityErrors'], [])
        manifest = self.cdp('Page.getAppManifest')
        self.assertEqual(manifest.get('errors'), [])


if __name__ == '__main__':
    unittest.main()
