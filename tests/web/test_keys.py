"""Keys as the desktop judges them: typed text, the control keys, a held key, input-method
commits, text without keydowns (a soft keyboard, an editor command), and menu mode by the
keyboard."""
import unittest

from page_driver import PageTest
from shown_texts import IDLE_LETTER

# Events as an engine without DevTools' input methods can be given them: dispatched in the page,
# on the typing field, as a composition's would be.
COMPOSE = """
const field = document.getElementById('typing');
for (const [type, data] of arguments[0]) {
  field.dispatchEvent(new CompositionEvent(type, {data, bubbles: true}));
}
"""


class Keys(PageTest):
    def setUp(self):
        super().setUp()
        self.letter = self.start()

    def misses(self):
        return self.count('Label3')

    def assert_focus(self, element_id):
        self.wait_until(lambda: self.focused() == element_id, what=f'the focus on {element_id}')

    def compose(self, text):
        """An open composition showing `text`."""
        if self.browser.can('composition_events'):
            self.browser.cdp('Input.imeSetComposition', text=text, selectionStart=1,
                             selectionEnd=1)
        else:
            self.js(COMPOSE, [['compositionstart', ''], ['compositionupdate', text]])

    def commit(self, text):
        """The open composition committed as `text`."""
        if self.browser.can('composition_events'):
            self.browser.cdp('Input.insertText', text=text)
        else:
            self.js(COMPOSE, [['compositionend', text]])

    def test_control_keys_are_judged_as_the_bytes_windows_sends(self):
        # (key, modifiers, keys judged); every judged one is a miss.
        cases = [
            ('Backspace', (), 1), ('Enter', (), 1), ('Escape', (), 1), ('Tab', (), 0),
            ('Tab', ('Shift',), 0), ('Delete', (), 0), ('ArrowLeft', (), 0), ('Home', (), 0),
            ('F2', (), 0), ('q', ('Control',), 1),
        ]
        for key, modifiers, judged in cases:
            with self.subTest(key=key, modifiers=modifiers):
                before = self.misses()
                self.key(key, modifiers)
                self.type_text('1')  # a control: the next key is judged after it
                self.wait_until(lambda: self.misses() == before + judged + 1)
                self.assertEqual(self.focused(), 'typing')

    def test_tab_is_judged_while_a_mouse_button_is_held_in_the_window(self):
        x, y = self.js("const r = document.getElementById('client').getBoundingClientRect();"
                       "return [r.x + 20, r.y + r.height - 5]")
        self.browser.pointer('down', x, y)
        self.key('Tab')
        self.browser.pointer('up', x, y)
        self.wait_until(lambda: self.misses() == 1)

    def test_a_held_key_has_every_repeat_judged(self):
        if self.browser.can('key_repeat'):
            self.browser.hold_key('x', 4)
        else:
            self.note('its WebDriver sends no repeats: a real Backspace, then four repeats of it '
                      'dispatched in the page, each judged by its keydown')
            self.key('Backspace')
            self.js("for (let i = 0; i < 4; i += 1) document.getElementById('typing')"
                    ".dispatchEvent(new KeyboardEvent('keydown', {key: 'Backspace', repeat: true,"
                    " bubbles: true, cancelable: true}))")
        self.wait_until(lambda: self.misses() == 5)

    def test_text_without_keydowns_is_judged_once_and_the_field_keeps_none(self):
        # The engine's own insertion (DevTools' in Chromium, "send a character" in Firefox), and
        # an editor command, as soft keyboards and dictation insert: the latter two bring no
        # beforeinput in some engines, only the input event.
        inserts = {
            'the engine\'s insertion': self.insert_text,
            'an editor command': lambda text: self.js(
                "document.execCommand('insertText', false, arguments[0])", text),
        }
        for name, insert in inserts.items():
            with self.subTest(name):
                hits, misses = self.count('Label2') or 0, self.misses()
                insert(self.line('Label1'))
                self.wait_until(lambda: self.count('Label2') == hits + 1)
                self.assertEqual(self.js("return document.getElementById('typing').value"), '')
                insert('ア')  # two bytes, two keys
                self.wait_until(lambda: self.misses() == misses + 2)
                self.type_text('1')  # a control: nothing more was judged in between
                self.wait_until(lambda: self.misses() == misses + 3)
                self.assertEqual(self.count('Label2'), hits + 1)
                self.assertEqual(self.js("return document.getElementById('typing').value"), '')

    def test_a_typed_key_goes_by_beforeinput_and_is_judged_once(self):
        self.js("window.beforeInputs = 0; document.getElementById('typing')"
                ".addEventListener('beforeinput', () => { window.beforeInputs += 1; })")
        self.type_text(self.letter.lower())
        self.wait_until(lambda: self.count('Label2') == 1)
        self.type_text('1')
        self.wait_until(lambda: self.misses() == 1)
        self.assertEqual(self.js('return window.beforeInputs'), 2)
        self.assertEqual(self.count('Label2'), 1)
        self.assertEqual(self.js("return document.getElementById('typing').value"), '')

    def test_a_keydown_without_a_key_then_its_text_is_judged_once(self):
        # What a soft keyboard sends: "Unidentified" or 229 keydowns, then the text.
        if not self.browser.can('cdp'):
            self.note('keydowns with no key are dispatched in the page (no DevTools here), '
                      'then the text goes in by the engine\'s insertion')
        for key, code in (('Unidentified', 229), ('Unidentified', 0)):
            with self.subTest(key=key, code=code):
                before = self.misses()
                self.unidentified_key('keyDown', key, code)
                self.insert_text('1')
                self.unidentified_key('keyUp', key, code)
                self.wait_until(lambda: self.misses() == before + 1)
                self.type_text('2')  # a control: nothing else was judged in between
                self.wait_until(lambda: self.misses() == before + 2)

    def unidentified_key(self, phase, key, code):
        if self.browser.can('cdp'):
            self.browser.cdp('Input.dispatchKeyEvent',
                             type='rawKeyDown' if phase == 'keyDown' else 'keyUp', key=key,
                             windowsVirtualKeyCode=code)
        else:
            self.js("const e = new KeyboardEvent(arguments[0], {key: arguments[1], bubbles: true,"
                    " cancelable: true});"
                    "Object.defineProperty(e, 'keyCode', {value: arguments[2]});"
                    "document.getElementById('typing').dispatchEvent(e)",
                    phase.lower(), key, code)

    def test_a_composition_counts_nothing_until_it_is_committed(self):
        if not self.browser.can('composition_events'):
            self.note('composition events are dispatched in the page (no DevTools input '
                      'method here); the real input method runs in web_input_method')
        self.compose('あ')
        self.wait_until(lambda: self.js(
            "return document.getElementById('composition').textContent") == 'あ')
        self.assertFalse(self.js("return document.getElementById('composition').hidden"))
        self.assertEqual(self.lines()[1:3], ['正解数：0', 'まちがえた数：0'])
        self.commit('ア')
        self.wait_until(lambda: self.misses() == 2)
        self.assertTrue(self.js("return document.getElementById('composition').hidden"))
        self.assertEqual(self.js("return document.getElementById('typing').value"), '')
        # A committed letter is a hit like a typed one.
        self.compose(self.letter.lower())
        self.commit(self.letter.lower())
        self.wait_until(lambda: self.count('Label2') == 1)

    def test_menu_mode_by_f10_and_alt(self):
        self.key('F10')
        self.assert_focus('K1')
        self.type_text('k')  # letters drive the menu and reach nothing else
        self.key('ArrowRight')
        self.assert_focus('M_Help')
        self.key('ArrowLeft')
        self.key('ArrowDown')
        self.assert_focus('K3')  # Start is not listed during a game
        self.key('ArrowDown')
        self.assert_focus('Exit1')
        self.key('ArrowUp')
        self.key('Escape')  # closes the menu, keeps menu mode
        self.assert_focus('K1')
        self.assertTrue(self.js("return document.getElementById('K1Menu').hidden"))
        self.key('Escape')  # leaves menu mode
        self.assert_focus('typing')
        self.assertEqual(self.misses(), 0)

        # Abort and then Start chosen by Alt and Return: no Return that chose is judged.
        self.key('Alt')
        self.assert_focus('K1')
        self.key('Enter')
        self.assert_focus('K3')
        self.key('Enter')
        self.wait_until(lambda: self.line('Label1') == IDLE_LETTER)
        self.assert_focus('typing')
        self.key('Alt')
        self.assert_focus('K1')
        self.key('Enter')
        self.assert_focus('K2')
        self.key('Enter')
        self.wait_until(lambda: self.line('Label1') != IDLE_LETTER)
        self.assert_focus('typing')
        self.type_text('1')  # a control: a judged Return would make this the second miss
        self.wait_until(lambda: self.misses() == 1)
        self.assertEqual(self.count('Label2'), 0)


if __name__ == '__main__':
    unittest.main()
