"""The font subset holds every character the page can show, and keeps the licence's names."""
import os
import unittest

from fontTools.ttLib import TTFont
from page_driver import SITE, PageTest
from shown_texts import TITLE, misses

CHARACTERS = os.path.join(os.path.dirname(SITE), 'characters.txt')


def subset_characters():
    font = TTFont(os.path.join(SITE, 'gothic.woff2'))
    return font, set(chr(code) for code in font.getBestCmap())


class FontSubset(unittest.TestCase):
    def test_every_character_of_the_shell_and_the_game_is_in_the_subset(self):
        with open(CHARACTERS, encoding='utf-8') as listed:
            wanted = set(listed.read()) - {'\n', ' '}
        _, mapped = subset_characters()
        self.assertEqual(sorted(wanted - mapped), [])
        self.assertIn('秒', wanted)  # the list is the game's, not an empty one

    def test_the_licence_names_are_kept(self):
        font, _ = subset_characters()
        names = {record.nameID for record in font['name'].names}
        self.assertTrue({0, 13, 14} <= names, names)


class Faces(PageTest):
    def test_the_named_faces_come_first_then_the_subset_and_the_title_is_the_window_caption(self):
        self.assertEqual(self.browser.title, TITLE)
        family = ('return getComputedStyle(document.getElementById(arguments[0])).fontFamily'
                  '.split(",").map(face => face.trim().replace(/"/g, ""))')
        self.assertEqual(self.js(family, 'Label1'), ['ＤＦPOP体', 'Mojipon Gothic'])
        for label in ('Label2', 'Label3', 'Label4', 'K1', 'M_Ver'):
            with self.subTest(label):
                self.assertEqual(self.js(family, label), ['ＭＳ Ｐゴシック', 'Mojipon Gothic'])
        # Where neither named face is installed, the lines draw in the subset, once it is loaded.
        self.assertTrue(self.browser.js_async(
            "document.fonts.ready.then(() => "
            "done(document.fonts.check('bold 12px \"Mojipon Gothic\"', '正解数')))"))


class ShownCharacters(PageTest):
    def test_every_character_a_game_shows_is_in_the_subset(self):
        _, mapped = subset_characters()
        shown = set()
        collect = ("return [...document.querySelectorAll('#Form1 *, dialog')]"
                   ".map(e => e.textContent).join('') + document.title")
        shown |= set(self.js(collect))
        letter = self.start()
        self.type_text(letter.lower() + '1')
        self.wait_until(lambda: self.line('Label3') == misses(1))
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        shown |= set(self.js(collect))
        self.choose_exit_after_box()
        shown |= set(self.js("return document.body.textContent"))
        self.assertEqual(sorted(shown - mapped - {'\n', ' '}), [])

    def choose_exit_after_box(self):
        self.key('Escape')
        self.wait_until(lambda: self.boxes() == [])
        self.choose('K1', 'Exit1')
        self.wait_for('#ended')


if __name__ == '__main__':
    unittest.main()
