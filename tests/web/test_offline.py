"""Once loaded, the page plays with its server gone; Chromium finds it installable, and every
engine finds the manifest an installed page is made from."""
import json
import unittest

from page_driver import PageTest
from shown_texts import IDLE_LETTER, hits

READY = 'navigator.serviceWorker.ready.then(() => done(true))'


class Offline(PageTest):
    def test_the_drill_plays_after_a_reload_with_the_server_stopped(self):
        # The server is stopped by its PID: no engine needs a network emulation for this.
        self.assertTrue(self.browser.js_async(READY))
        self.server.stop()
        self.load()
        self.assertEqual(self.line('Label1'), IDLE_LETTER)
        letter = self.start()
        self.type_text(letter.lower())
        self.wait_until(lambda: self.line('Label2') == hits(1))
        self.assertTrue(self.js('return !!navigator.serviceWorker.controller'))
        # Everything came from the cache: not one request reached the network.
        self.assertTrue(self.js(
            "return performance.getEntriesByType('resource').every(e => e.transferSize === 0)"))

    def test_the_page_is_installable(self):
        self.assertTrue(self.browser.js_async(READY))
        if self.browser.can('installability'):
            self.assertEqual(
                self.browser.cdp('Page.getInstallabilityErrors')['installabilityErrors'], [])
            self.assertEqual(self.browser.cdp('Page.getAppManifest').get('errors'), [])
            return
        self.note('no installability check in this engine: the manifest it would install from '
                  'is read and held to what an installed page needs')
        manifest = json.loads(self.browser.js_async(
            "fetch(document.querySelector('link[rel=manifest]').href)"
            ".then(r => r.text()).then(done)"))
        self.assertTrue(manifest.get('name'))
        self.assertIn(manifest.get('display'), ('standalone', 'fullscreen', 'minimal-ui'))
        sizes = {icon.get('sizes') for icon in manifest.get('icons', [])}
        self.assertTrue({'192x192', '512x512'} <= sizes, sizes)
        self.assertTrue(self.js('return !!navigator.serviceWorker.controller'))


if __name__ == '__main__':
    unittest.main()
