"""The page draws its window before its module has started, from the build's record of the
module's opening: what it draws then is what the module draws once it has started, part by part,
so that the first frame already shows the window the player will use; the module's script is
asked for only then."""
import unittest

from page_driver import PageTest
from site_folder import VIEW_SCRIPT, site_folder, site_page

# Each part of the window as it is shown: its own text, whether it is hidden and its placing; the
# page's title and the window's size, scale and face.
WINDOW_NOW = """
window.__windowNow = () => {
  const own = (element) => [...element.childNodes]
    .filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join('');
  const parts = {};
  for (const element of document.querySelectorAll('#Form1, #Form1 [id]')) {
    parts[element.id] = {text: own(element), hidden: element.hidden, style: element.style.cssText};
  }
  const root = document.documentElement.style;
  return {title: document.title, parts, window: ['--window-width', '--window-height', '--scale',
    '--window-face'].map((name) => root.getPropertyValue(name))};
};
const runtimeAsked = () => document.querySelector('script[src="mojipon.js"]') !== null;
window.__beforeModule = {started: 'ccall' in Module, runtimeAsked: runtimeAsked(),
                         shown: window.__windowNow()};
"""

# A page that is given no frame (hidden, or in a frame out of view): no animation frame comes.
NO_FRAMES = """
window.requestAnimationFrame = () => 0;
"""


class FirstFrame(PageTest):
    # Run after the page's own script and before the module's: the window as the page drew it
    # alone.
    site = site_folder('first-frame', whole_site=True, pages={
        'window-now.js': WINDOW_NOW,
        'index.html': site_page([
            (VIEW_SCRIPT, VIEW_SCRIPT + '<script src="window-now.js" defer></script>')]),
    })

    def test_the_window_drawn_before_the_module_is_the_one_it_draws(self):
        before = self.js('return window.__beforeModule')
        self.assertFalse(before['started'], 'the module had started before the window was seen')
        # Its script, the most the page runs, would hold the first frame back.
        self.assertFalse(before['runtimeAsked'], "the module's script was asked for before a frame")
        drawn = before['shown']
        parts = drawn['parts']
        self.assertEqual(drawn['title'], 'モジポン Ver0.04')
        self.assertEqual(parts['Label1']['text'], '？')
        self.assertEqual(parts['Label3']['text'], 'まちがえた数：')
        self.assertIn('left: 152px', parts['Label1']['style'])
        self.assertEqual((parts['K2']['hidden'], parts['K3']['hidden']), (False, True))
        self.assertFalse(parts['Form1']['hidden'])
        self.assertEqual(drawn['window'][:2], ['236px', '101px'])
        self.assertEqual(self.js('return window.__windowNow()'), drawn)


class WithoutFrames(PageTest):
    """The module's script is asked for at the window's first frame, and without one all the
    same: the page is ready (PageTest's load waits for it) and plays."""
    site = site_folder('no-frames', whole_site=True, pages={
        'no-frames.js': NO_FRAMES,
        'index.html': site_page([
            (VIEW_SCRIPT, '<script src="no-frames.js" defer></script>' + VIEW_SCRIPT)]),
    })

    def test_a_page_given_no_frame_starts_its_module(self):
        self.assertEqual(self.js('return window.requestAnimationFrame()'), 0)
        self.js("document.getElementById('K1').click(); document.getElementById('K2').click()")
        self.wait_until(lambda: self.line('Label1') != '？', what='a game started')
        self.assertRegex(self.line('Label1'), '^[A-Z]$')


if __name__ == '__main__':
    unittest.main()
