"""The page draws its window before its module has started, from the build's record of the
module's opening: what it draws then is what the module draws once it has started, part by part,
so that the first frame already shows the window the player will use."""
import unittest

from page_driver import PageTest
from site_folder import site_folder, site_page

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
window.__beforeModule = {started: 'ccall' in Module, shown: window.__windowNow()};
"""

VIEW = '<script type="module" src="view.js"></script>'


class FirstFrame(PageTest):
    # Run after the page's own script and before the module's: the window as the page drew it
    # alone.
    site = site_folder('first-frame', whole_site=True, pages={
        'window-now.js': WINDOW_NOW,
        'index.html': site_page([(VIEW, VIEW + '<script src="window-now.js" defer></script>')]),
    })

    def test_the_window_drawn_before_the_module_is_the_one_it_draws(self):
        before = self.js('return window.__beforeModule')
        self.assertFalse(before['started'], 'the module had started before the window was seen')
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


if __name__ == '__main__':
    unittest.main()
