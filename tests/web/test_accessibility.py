"""What a screen reader finds in the page (Chromium's accessibility tree; in the other engines the
roles, names and states the page gives it), the look in forced colours, and screenshots at device
pixel ratios 1 and 2 in the artifacts folder, each checked for what it shows."""
import os
import subprocess
import tempfile
import unittest

from page_driver import ARTIFACTS, PageTest, engine_named
from shown_texts import ABOUT_TITLE, IDLE_LETTER, misses

# The roles and names the page gives what it shows, as an accessibility tree takes them: the
# element's role, its name (aria-labelledby, else its text), hidden ones and those a modal box
# makes inert left out. For engines with no tree to read through their WebDriver.
GIVEN_TREE = """
const modal = document.querySelector('dialog[open]');
const shown = (e) => !e.closest('[hidden]') && !e.closest('[aria-hidden=true]') &&
  (!modal || modal.contains(e));
const name = (e) => e.getAttribute('aria-labelledby')
  ? e.getAttribute('aria-labelledby').split(' ').map(id => document.getElementById(id).textContent).join(' ')
  : (e.getAttribute('aria-label') || (e.tagName === 'INPUT' ? '' : e.textContent.trim()));
const roleOf = (e) => e.getAttribute('role') || {BUTTON: 'button', INPUT: 'textbox', DIALOG: 'dialog'}[e.tagName];
return [...document.querySelectorAll('[role], button, input, dialog')].filter(shown).map(e => ({
  role: roleOf(e), name: name(e), focused: document.activeElement === e,
  live: e.getAttribute('aria-live'), atomic: e.getAttribute('aria-atomic'),
  text: e.textContent, value: e.value === undefined ? null : e.value,
  focusable: e.tabIndex >= 0 || e.getAttribute('tabindex') === '-1',
}));
"""


def value(node, key):
    return (node.get(key) or {}).get('value')


def prop(node, name):
    for entry in node.get('properties', []):
        if entry['name'] == name:
            return entry['value'].get('value')
    return None


class AccessibilityTree(PageTest):
    def setUp(self):
        super().setUp()
        if not self.browser.can('accessibility_tree'):
            self.note('no accessibility tree through this engine\'s WebDriver: the roles, '
                      'names and states the page gives are read from the document (Orca reads '
                      'the page in web_spoken_game)')

    def cdp_tree(self):
        return [n for n in self.browser.cdp('Accessibility.getFullAXTree')['nodes']
                if not n.get('ignored')]

    def nodes(self):
        """Each node as a screen reader finds it: role, name, focused, focusable, value, and a
        live region's politeness and atomicity."""
        if not self.browser.can('accessibility_tree'):
            return self.js(GIVEN_TREE)
        return [{'role': value(n, 'role'), 'name': value(n, 'name'), 'value': value(n, 'value'),
                 'focused': bool(prop(n, 'focused')), 'focusable': bool(prop(n, 'focusable')),
                 'live': prop(n, 'live'), 'atomic': prop(n, 'atomic')}
                for n in self.cdp_tree() if value(n, 'role') != 'RootWebArea']

    def named(self, role):
        return [n['name'] for n in self.nodes() if n['role'] == role]

    def test_menus_list_only_the_items_of_the_state(self):
        self.assertEqual(len(self.named('menubar')), 1)
        self.assertEqual(self.named('menuitem'), ['ゲーム', 'ヘルプ'])
        self.click('K1')
        self.assertEqual(self.named('menu'), ['ゲーム'])
        self.assertCountEqual(self.named('menuitem'), ['ゲーム', 'スタート', '終了', 'ヘルプ'])
        self.click('K2')
        self.wait_until(lambda: self.line('Label1') != IDLE_LETTER)
        self.click('K1')
        self.assertCountEqual(self.named('menuitem'), ['ゲーム', '中止', '終了', 'ヘルプ'])

    def live_region(self):
        regions = [n for n in self.nodes() if n['role'] == 'status']
        self.assertEqual(len(regions), 1)
        return regions[0]

    def told(self):
        """The text a screen reader reads out of the live region."""
        if not self.browser.can('accessibility_tree'):
            return self.js("return document.querySelector('[role=status]').textContent")
        tree = self.cdp_tree()
        by_id = {n['nodeId']: n for n in tree}
        region = [n for n in tree if value(n, 'role') == 'status'][0]
        texts, pending = [], list(region.get('childIds', []))
        while pending:
            node = by_id.get(pending.pop(0))
            if node is None:
                continue
            if value(node, 'role') == 'StaticText':
                texts.append(value(node, 'name'))
            pending.extend(node.get('childIds', []))
        return ''.join(texts)

    def test_the_live_region_tells_the_letter_the_misses_and_the_idle_mark(self):
        region = self.live_region()
        self.assertIn(region['live'], ('polite',))
        self.assertIn(region['atomic'], (True, 'true'))
        letter = self.start()
        self.wait_until(lambda: self.told() == letter)
        self.type_text('1')
        self.wait_until(lambda: self.told() == '1')
        self.type_text('2')
        self.wait_until(lambda: self.told() == '2')
        self.choose('K1', 'K3')
        self.wait_until(lambda: self.told() == IDLE_LETTER)

    def test_a_box_is_a_named_dialog_whose_ok_has_the_focus(self):
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        [(title, text)] = self.boxes()
        self.assertEqual(title, ABOUT_TITLE)
        # Named by its title and its text, the one part of a dialog WebKitGTK passes on to a
        # screen reader besides its buttons; engines differ in the spaces they keep.
        self.assertEqual([' '.join(name.split()) for name in self.named('dialog')],
                         [' '.join(f'{title} {text}'.split())])
        # The message has the focus first, for a screen reader to read it, and OK a moment later.
        self.wait_until(lambda: [(n['role'], n['name']) for n in self.nodes() if n['focused']]
                        == [('button', 'OK')])
        # The window under the box is out of reach.
        self.assertEqual(self.named('menubar'), [])
        self.assertEqual(self.js("document.getElementById('K1').focus();"
                                 "return document.activeElement.className"), 'boxOk')

    def test_every_focusable_control_is_named_and_the_input_stays_empty(self):
        self.start()
        if self.browser.can('composition_events'):
            self.browser.cdp('Input.imeSetComposition', text='か', selectionStart=1,
                             selectionEnd=1)
        else:
            self.js("const f = document.getElementById('typing');"
                    "f.dispatchEvent(new CompositionEvent('compositionstart', {data: ''}));"
                    "f.dispatchEvent(new CompositionEvent('compositionupdate', {data: 'か'}));")
        self.insert_text('カ')
        if not self.browser.can('composition_events'):
            self.js("document.getElementById('typing')"
                    ".dispatchEvent(new CompositionEvent('compositionend', {data: ''}))")
        self.wait_until(lambda: self.count('Label3') == 2)
        focusable = [n for n in self.nodes() if n['focusable']]
        self.assertTrue(focusable)
        for node in focusable:
            with self.subTest(role=node['role']):
                self.assertTrue(node['name'])
        field = [n for n in focusable if n['role'] == 'textbox']
        self.assertEqual(len(field), 1)
        self.assertFalse(field[0]['value'])


def colours_in(png):
    """How many distinct colours a PNG holds (ImageMagick counts them)."""
    return int(subprocess.run(['identify', '-format', '%k', 'png:-'], input=png,
                              capture_output=True, check=True).stdout)


def darkest(png):
    """The lightness of a PNG's darkest pixel, 0 to 255."""
    return round(float(subprocess.run(
        ['convert', 'png:-', '-colorspace', 'Gray', '-format', '%[fx:255*minima]', 'info:'],
        input=png, capture_output=True, check=True).stdout))


def element_png(test, element_id):
    """The element as the viewport shows it: its box cut out of a screenshot of the viewport, in
    device pixels (one way in every engine, whose element screenshots differ)."""
    x, y, width, height = test.js(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect(),"
        " d = devicePixelRatio; return [r.x * d, r.y * d, r.width * d, r.height * d]"
        ".map(Math.round)", element_id)
    with tempfile.TemporaryDirectory() as folder:
        path = test.drawn_screenshot(os.path.join(folder, 'viewport.png'))
        return subprocess.run(['convert', path, '-crop', f'{width}x{height}+{x}+{y}', '+repage',
                               'png:-'], capture_output=True, check=True).stdout


def png_size(path):
    return tuple(int(n) for n in subprocess.run(
        ['identify', '-format', '%w %h', path], capture_output=True, check=True,
        text=True).stdout.split())


# Forced colours: Chromium's emulation, Firefox's preference (its document colours always the
# system's); WebKitGTK has neither.
FORCED_COLOURS_PREFS = {'browser.display.document_color_use': 2}


class LookTest(PageTest):
    def screenshot(self, name):
        """The viewport kept in the artifacts folder, held to the viewport's size in device
        pixels, with the window centred in it."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = self.drawn_screenshot(os.path.join(ARTIFACTS, f'web-{name}-{self.engine}.png'))
        width, height, ratio = self.js('return [innerWidth, innerHeight, devicePixelRatio]')
        self.assertEqual(png_size(path), (round(width * ratio), round(height * ratio)))
        left, right = self.js("const r = document.getElementById('Form1').getBoundingClientRect();"
                              "return [r.left, innerWidth - r.right]")
        self.assertLessEqual(abs(left - right), 2)
        return path

    def assert_drawn_in_ink(self, element_id):
        """The element shows text: more than one colour, the darkest of them dark."""
        self.wait_until(lambda: colours_in(element_png(self, element_id)) > 1,
                        what=f'{element_id} drawn')
        self.assertLess(darkest(element_png(self, element_id)), 100)


class Look(LookTest):
    browser_options = {'prefs': FORCED_COLOURS_PREFS} if engine_named() == 'firefox' else {}

    def test_forced_colours_keep_every_line_and_the_letter_readable(self):
        if self.browser.can('forced_colours_emulation'):
            self.browser.cdp('Emulation.setEmulatedMedia',
                             features=[{'name': 'forced-colors', 'value': 'active'}])
        forced = self.browser.can('forced_colours_emulation') or \
            self.browser.can('forced_colours_preference')
        if not forced:
            self.note('no forced colours in this engine: the lines are held readable in the '
                      'standard scheme')
        self.start()
        self.assertEqual(self.js("return matchMedia('(forced-colors: active)').matches"), forced)
        for label in ('Label1', 'Label2', 'Label3', 'Label4'):
            with self.subTest(label):
                ink, ground = self.js(
                    'const s = getComputedStyle(document.getElementById(arguments[0]));'
                    'return [s.color, s.backgroundColor]', label)
                self.assertNotEqual(ink, ground)
                # A frame may pass before the engine's next paint reaches a screenshot.
                self.wait_until(lambda: colours_in(element_png(self, label)) > 1,
                                what=f'{label} drawn')
        self.screenshot('forced-colors')


class LookAtRatio1(LookTest):
    browser_options = {'device_scale_factor': 1}

    def test_screenshot(self):
        self.start()
        self.type_text('1')
        self.wait_until(lambda: self.line('Label3') == misses(1))
        self.screenshot('dpr1')
        for label in ('Label1', 'Label3'):
            with self.subTest(label):
                self.assert_drawn_in_ink(label)


class LookAtRatio2(LookTest):
    browser_options = {'device_scale_factor': 2}

    def test_screenshot_and_the_box(self):
        self.start()
        self.assertEqual(self.js('return devicePixelRatio'), 2)
        self.screenshot('dpr2')
        self.assert_drawn_in_ink('Label1')
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.screenshot('dpr2-about')
        self.assertTrue(self.js(
            "const r = document.querySelector('dialog[open]').getBoundingClientRect();"
            "return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight"))
        self.js("document.querySelector('dialog[open] .boxText').id = 'shownBoxText'")
        self.assert_drawn_in_ink('shownBoxText')


if __name__ == '__main__':
    unittest.main()
