"""Keys as the desktop judges them: typed text, the control keys, a held key, input-method
commits, text without keydowns (a soft keyboard), and menu mode by the keyboard."""
import unittest

from page_support import PageTest

CTRL = 2
SHIFT = 8


class Keys(PageTest):
    def setUp(self):
        super().setUp()
        self.letter = self.start()

    def misses(self):
        return self.count('Label3')

    def focused(self):
        return self.js('return document.activeElement.id')

    def test_control_keys_are_judged_as_the_bytes_windows_sends(self):
        # (key, windows key code, modifiers, keys judged); every judged one is a miss.
        cases = [
            ('Backspace', 8, 0, 1), ('Enter', 13, 0, 1), ('Escape', 27, 0, 1),
            ('Tab', 9, 0, 0), ('Tab', 9, SHIFT, 0), ('Delete', 46, 0, 0), ('ArrowLeft', 37, 0, 0),
            ('Home', 36, 0, 0), ('F2', 113, 0, 0), ('q', 81, CTRL, 1),
        ]
        for key, code, modifiers, judged in cases:
            with self.subTest(key=key, modifiers=modifiers):
                before = self.misses()
                self.key(key, key_code=code, modifiers=modifiers)
                self.type_text('1')  # a control: the next key is judged after it
                self.wait_until(lambda: self.misses() == before + judged + 1)
                self.assertEqual(self.focused(), 'typing')

    def test_tab_is_judged_while_a_mouse_button_is_held_in_the_window(self):
        rect = self.js("return document.getElementById('client').getBoundingClientRect()")
        x, y = rect['x'] + 20, rect['y'] + rect['height'] - 5
        self.cdp('Input.dispatchMouseEvent', type='mousePressed', x=x, y=y, button='left',
                 clickCount=1)
        self.key('Tab', key_code=9)
        self.cdp('Input.dispatchMouseEvent', type='mouseReleased', x=x, y=y, button='left',
                 clickCount=1)
        self.wait_until(lambda: self.misses() == 1)

    def test_a_held_key_has_every_repeat_judged(self):
        self.key('x', code='KeyX', key_code=88, text='x')
        for _ in range(4):
            self.cdp('Input.dispatchKeyEvent', type='keyDown', key='x', code='KeyX',
                     windowsVirtualKeyCode=88, text='x', autoRepeat=True)
        self.wait_until(lambda: self.misses() == 5)

    def test_text_without_keydowns_is_judged(self):
        self.cdp('Input.insertText', text=self.letter)
        self.wait_until(lambda: self.count('Label2') == 1)
        self.cdp('Input.insertText', text='ア')  # two bytes, two keys
        self.wait_until(lambda: self.misses() == 2)

    def test_a_keydown_without_a_key_then_its_text_is_judged_once(self):
        # What a soft keyboard sends: "Unidentified" or 229 keydowns, then the text.
        for key, code in (('Unidentified', 229), ('Unidentified', 0)):
            with self.subTest(key=key, code=code):
                before = self.misses()
                self.cdp('Input.dispatchKeyEvent', type='rawKeyDown', key=key,
                         windowsVirtualKeyCode=code)
                self.cdp('Input.insertText', text='1')
                self.cdp('Input.dispatchKeyEvent', type='keyUp', key=key,
                         windowsVirtualKeyCode=code)
                self.wait_until(lambda: self.misses() == before + 1)
                self.type_text('2')  # a control: nothing else was judged in between
                self.wait_until(lambda: self.misses() == before + 2)

    def test_a_composition_counts_nothing_until_it_is_committed(self):
        self.cdp('Input.imeSetComposition', text='あ', selectionStart=1, selectionEnd=1)
        self.wait_until(lambda: self.js(
            "return document.getElementById('composition').textContent") == 'あ')
        self.assertFalse(self.js("return document.getElementById('composition').hidden"))
        self.assertEqual(self.lines()[1:3], ['正解数：0', 'まちがえた数：0'])
        self.cdp('Input.insertText', text='ア')
        self.wait_until(lambda: self.misses() == 2)
        self.assertTrue(self.js("return document.getElementById('composition').hidden"))
        self.assertEqual(self.js("return document.getElementById('typing').value"), '')
        # A committed letter is a hit like a typed one.
        self.cdp('Input.imeSetComposition', text=self.letter.lower(), selectionStart=1,
                 selectionEnd=1)
        self.cdp('Input.insertText', text=self.letter.lower())
        self.wait_until(lambda: self.count('Label2') == 1)

    def test_menu_mode_by_f10_and_alt(self):
        self.key('F10', key_code=121)
        self.assertEqual(self.focused(), 'K1')
        self.type_text('k')  # letters drive the menu and reach nothing else
        self.key('ArrowRight', key_code=39)
        self.assertEqual(self.focused(), 'M_Help')
        self.key('ArrowLeft', key_code=37)
        self.key('ArrowDown', key_code=40)
        self.assertEqual(self.focused(), 'K3')  # Start is not listed during a game
        self.key('ArrowDown', key_code=40)
        self.assertEqual(self.focused(), 'Exit1')
        self.key('ArrowUp', key_code=38)
        self.key('Escape', key_code=27)  # closes the menu, keeps menu mode
        self.assertEqual(self.focused(), 'K1')
        self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))
        self.key('Escape', key_code=27)  # leaves menu mode
        self.assertEqual(self.focused(), 'typing')
        self.assertEqual(self.misses(), 0)

        self.key('Alt', code='AltLeft', key_code=18)
        self.assertEqual(self.focused(), 'K1')
        self.key('Enter', key_code=13)
        self.assertEqual(self.focused(), 'K3')
        self.key('Enter', key_code=13)
        self.wait_until(lambda: self.line('Label1') == '？')
        self.assertEqual(self.focused(), 'typing')
        self.assertEqual(self.misses(), None)


if __name__ == '__main__':
    unittest.main()
