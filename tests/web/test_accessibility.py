"""What a screen reader finds in the page (Chromium's accessibility tree), the look in forced
colours, and screenshots at device pixel ratios 1 and 2 in the artifacts folder."""
import os
import subprocess
import unittest

from page_support import ARTIFACTS, PageTest


def value(node, key):
    return (node.get(key) or {}).get('value')


def prop(node, name):
    for entry in node.get('properties', []):
        if entry['name'] == name:
            return entry['value'].get('value')
    return None


class AccessibilityTree(PageTest):
    def tree(self):
        nodes = self.cdp('Accessibility.getFullAXTree')['nodes']
        return [n for n in nodes if not n.get('ignored')]

    def named(self, role):
        return [value(n, 'name') for n in self.tree() if value(n, 'role') == role]

    def test_menus_list_only_the_items_of_the_state(self):
        self.assertEqual(len(self.named('menubar')), 1)
        self.assertEqual(self.named('menuitem'), ['ゲーム', 'ヘルプ'])
        self.driver.find_element('id', 'K1').click()
        self.assertEqual(self.named('menu'), ['ゲーム'])
        self.assertCountEqual(self.named('menuitem'), ['ゲーム', 'スタート', '終了', 'ヘルプ'])
        self.driver.find_element('id', 'K2').click()
        self.wait_until(lambda: self.line('Label1') != '？')
        self.driver.find_element('id', 'K1').click()
        self.assertCountEqual(self.named('menuitem'), ['ゲーム', '中止', '終了', 'ヘルプ'])

    def live_region(self):
        regions = [n for n in self.tree() if value(n, 'role') == 'status']
        self.assertEqual(len(regions), 1)
        return regions[0]

    def told(self):
        """The text a screen reader reads out of the live region."""
        tree = self.tree()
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
        self.assertEqual(prop(region, 'live'), 'polite')
        self.assertEqual(prop(region, 'atomic'), True)
        letter = self.start()
        self.wait_until(lambda: self.told() == letter)
        self.type_text('1')
        self.wait_until(lambda: self.told() == '1')
        self.type_text('2')
        self.wait_until(lambda: self.told() == '2')
        self.choose('K1', 'K3')
        self.wait_until(lambda: self.told() == '？')

    def test_a_box_is_a_named_dialog_whose_ok_has_the_focus(self):
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        dialogs = [n for n in self.tree() if value(n, 'role') == 'dialog']
        self.assertEqual([value(n, 'name') for n in dialogs], ['バージョン情報'])
        # The message has the focus first, for a screen reader to read it, and OK a moment later.
        def focused():
            return [(value(n, 'role'), value(n, 'name')) for n in self.tree()
                    if prop(n, 'focused') and value(n, 'role') != 'RootWebArea']
        self.wait_until(lambda: focused() == [('button', 'OK')])
        # The window under the box is out of reach.
        self.assertEqual(self.named('menubar'), [])

    def test_every_focusable_control_is_named_and_the_input_stays_empty(self):
        self.start()
        self.cdp('Input.imeSetComposition', text='か', selectionStart=1, selectionEnd=1)
        self.cdp('Input.insertText', text='カ')
        self.wait_until(lambda: self.count('Label3') == 2)
        focusable = [n for n in self.tree() if prop(n, 'focusable')]
        self.assertTrue(focusable)
        for node in focusable:
            with self.subTest(role=value(node, 'role')):
                self.assertTrue(value(node, 'name'))
        field = [n for n in focusable if value(n, 'role') == 'textbox']
        self.assertEqual(len(field), 1)
        self.assertFalse(value(field[0], 'value'))


def colours_in(png):
    """How many distinct colours a PNG holds (ImageMagick counts them)."""
    return int(subprocess.run(['identify', '-format', '%k', 'png:-'], input=png,
                              capture_output=True, check=True).stdout)


class LookTest(PageTest):
    def screenshot(self, name):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, f'web-{name}.png')
        self.driver.save_screenshot(path)
        return path


class Look(LookTest):
    def test_forced_colours_keep_every_line_and_the_letter_readable(self):
        self.cdp('Emulation.setEmulatedMedia',
                 features=[{'name': 'forced-colors', 'value': 'active'}])
        self.start()
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        for label in ('Label1', 'Label2', 'Label3', 'Label4'):
            with self.subTest(label):
                ink, ground = self.js(
                    'const s = getComputedStyle(document.getElementById(arguments[0]));'
                    'return [s.color, s.backgroundColor]', label)
                self.assertNotEqual(ink, ground)
                shot = self.driver.find_element('id', label).screenshot_as_png
                self.assertGreater(colours_in(shot), 1)
        self.screenshot('forced-colors')


class LookAtRatio1(LookTest):
    browser_options = {'device_scale_factor': 1}

    def test_screenshot(self):
        self.start()
        self.type_text('1')
        self.wait_until(lambda: self.line('Label3') == 'まちがえた数：1')
        self.screenshot('dpr1')


class LookAtRatio2(LookTest):
    browser_options = {'device_scale_factor': 2}

    def test_screenshot_and_the_box(self):
        self.start()
        self.screenshot('dpr2')
        self.choose('M_Help', 'M_Ver')
        self.wait_until(lambda: len(self.boxes()) == 1)
        self.screenshot('dpr2-about')


if __name__ == '__main__':
    unittest.main()
