"""The page's look in each engine, read from its pixels: the lines and the letter in black ink on
the system's button face in the standard scheme, bold in the shipped face, readable in forced
colours, and the window scaled and centred at device pixel ratios 1 and 2 and in a phone's
viewport. Screenshots go to the artifacts folder as web-look-<engine>-<case>.png."""
import os
import shutil
import subprocess
import tempfile
import unittest

from page_driver import ARTIFACTS, LABELS, PageTest, engine_named

DESIGN_SIZE = (236, 101)
# Crisp lines are three quarters full ink or more in every engine here; WebKit's window drawn as
# a scaled picture had a third to two fifths.
SHARP_SHARE = 0.6


def pixels(png):
    """The PNG's width, height and its pixels as (r, g, b) tuples, row by row (ImageMagick)."""
    size = subprocess.run(['identify', '-format', '%w %h', 'png:-'], input=png,
                          capture_output=True, check=True).stdout.split()
    raw = subprocess.run(['convert', 'png:-', '-alpha', 'off', '-depth', '8', 'rgb:-'],
                         input=png, capture_output=True, check=True).stdout
    width, height = int(size[0]), int(size[1])
    return width, height, [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def crop(png, rect, ratio):
    """The part of a screenshot under a rectangle of CSS pixels (x, y, width, height)."""
    x, y, w, h = (round(v * ratio) for v in rect)
    return subprocess.run(['convert', 'png:-', '-crop', f'{w}x{h}+{x}+{y}', '+repage', 'png:-'],
                          input=png, capture_output=True, check=True).stdout


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """WCAG's contrast ratio of two colours."""
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def ground_and_ink(region):
    """The commonest colour of a region (its ground) and the colour farthest from it (its ink)."""
    counts = {}
    for pixel in region:
        counts[pixel] = counts.get(pixel, 0) + 1
    ground = max(counts, key=counts.get)
    ink = max(counts, key=lambda colour: contrast(colour, ground))
    return ground, ink


def ink_amount(region, ground):
    """How much ink a region holds: each pixel's darkening of the ground, summed (in pixels)."""
    level = luminance(ground)
    return sum(max(0.0, level - luminance(p)) / level for p in region)


def full_ink_share(region, ground):
    """Of the pixels that hold ink, the share that hold it fully (darker than a fifth of the
    ground's light): crisp strokes are mostly full ink, a blurred picture of them mostly grey."""
    level = luminance(ground)
    darkening = [max(0.0, level - luminance(p)) / level for p in region]
    inked = [d for d in darkening if d > 0.1]
    return sum(d > 0.8 for d in inked) / len(inked)


def rgb(css):
    """(r, g, b) of a computed colour 'rgb(r, g, b)' or 'rgba(r, g, b, a)'."""
    return tuple(int(float(v)) for v in css[css.index('(') + 1:-1].split(',')[:3])


class LookTest(PageTest):
    def shot(self, path):
        with open(self.drawn_screenshot(path), 'rb') as file:
            return file.read()

    def screenshot(self, case):
        os.makedirs(ARTIFACTS, exist_ok=True)
        return self.shot(os.path.join(ARTIFACTS, f'web-look-{self.engine}-{case}.png'))

    def rect(self, element_id):
        return self.js('const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                       'return [r.x, r.y, r.width, r.height]', element_id)

    def ratio(self):
        return self.js('return devicePixelRatio')

    def region(self, shot, element_id):
        return pixels(crop(shot, self.rect(element_id), self.ratio()))[2]

    def system_colour(self, name):
        """What the engine makes of a system colour, read from an element of the page's own."""
        return self.js("""
            const probe = document.createElement('div');
            probe.style.color = arguments[0];
            document.body.append(probe);
            const colour = getComputedStyle(probe).color;
            probe.remove();
            return colour;""", name)


class StandardScheme(LookTest):
    def test_the_lines_and_the_letter_are_black_on_the_system_button_face(self):
        self.start()
        self.type_text('1')
        self.wait_until(lambda: self.count('Label3') == 1)
        shot = self.screenshot('standard')
        face = self.system_colour('ButtonFace')
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('Form1'))"
                                 ".backgroundColor"), face)
        for label in LABELS:
            with self.subTest(label):
                region = self.region(shot, label)
                ground, ink = ground_and_ink(region)
                self.assertEqual(ground, rgb(face))
                self.assertEqual(ink, (0, 0, 0))
                share = full_ink_share(region, ground)
                self.note(f'{label}: {share:.2f} of its inked pixels full ink')
                self.assertGreater(share, SHARP_SHARE)

    def test_the_lines_and_the_letter_are_as_bold_as_the_faces_bold(self):
        """Each line is drawn again in the system's copy of the face, bold and regular: the page's
        own drawing holds as much ink as the bold and clearly more than the regular."""
        self.start()
        scratch = tempfile.mkdtemp(prefix='look-')
        self.addCleanup(shutil.rmtree, scratch)
        for label in LABELS:
            with self.subTest(label):
                amounts = {}
                for name, face, weight in (('shipped', None, None),
                                           ('bold', '"BIZ UDPGothic"', 'bold'),
                                           ('regular', '"BIZ UDPGothic"', 'normal')):
                    self.js("""
                        const style = document.getElementById(arguments[0]).style;
                        if (style.getPropertyValue('--shipped-face') === '') {
                          style.setProperty('--shipped-face', style.fontFamily);
                        }
                        style.fontFamily = arguments[1] || style.getPropertyValue('--shipped-face');
                        style.fontWeight = arguments[2] || '';""", label, face, weight)
                    self.wait_until(lambda: self.js('return document.fonts.status') == 'loaded')
                    region = self.region(self.shot(os.path.join(scratch, f'{label}-{name}.png')),
                                         label)
                    amounts[name] = ink_amount(region, ground_and_ink(region)[0])
                self.note(f'{label} ink: shipped {amounts["shipped"]:.0f}, system bold '
                          f'{amounts["bold"]:.0f}, system regular {amounts["regular"]:.0f}')
                self.assertGreater(amounts['regular'], 0)
                self.assertAlmostEqual(amounts['shipped'] / amounts['bold'], 1, delta=0.08)
                self.assertGreater(amounts['shipped'], 1.15 * amounts['regular'])


def forced_colours_options():
    # Firefox forces a document's colours by its preference, here a dark scheme, as a person's
    # choice of high contrast would.
    if engine_named() == 'firefox':
        return {'prefs': {'browser.display.document_color_use': 2,
                          'browser.display.use_system_colors': False,
                          'browser.display.background_color': '#000000',
                          'browser.display.foreground_color': '#ffffff'}}
    return {}


class ForcedColours(LookTest):
    browser_options = forced_colours_options()

    def test_every_line_and_the_letter_stay_readable(self):
        if self.browser.can('forced_colours_emulation'):
            self.browser.cdp('Emulation.setEmulatedMedia',
                             features=[{'name': 'forced-colors', 'value': 'active'}])
        elif self.engine == 'webkit':
            # WebKit has no forced colours (nor has Safari); its standard scheme is checked above.
            self.note('WebKit has no forced-colours mode: the standard scheme is what it shows')
            return
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        self.start()
        shot = self.screenshot('forced-colours')
        for label in LABELS:
            with self.subTest(label):
                ground, ink = ground_and_ink(self.region(shot, label))
                self.assertGreaterEqual(contrast(ground, ink), 4.5, (ground, ink))
                colour = self.js('return getComputedStyle(document.getElementById(arguments[0]))'
                                 '.color', label)
                self.assertEqual(colour, self.system_colour('ButtonText'))


class Placement:
    """The window in the middle of the viewport, scaled by half steps to the largest that fits
    in nine tenths of it (never below 1 nor above 4)."""

    def test_the_window_is_scaled_and_centred(self):
        size, ratio = self.browser_options['size'], self.browser_options['device_scale_factor']
        if self.browser.can('cdp'):
            # Chromium's window holds its frame's height and is at least 500 px wide: its
            # DevTools set the viewport, as its device mode does.
            self.note('the viewport is set by DevTools (Emulation.setDeviceMetricsOverride)')
            self.browser.cdp('Emulation.setDeviceMetricsOverride', width=size[0], height=size[1],
                             deviceScaleFactor=ratio, mobile=False)
        self.start()
        shot = self.screenshot(self.case)
        width, height, dpr = self.js('return [innerWidth, innerHeight, devicePixelRatio]')
        self.assertEqual((width, height), size)
        self.assertEqual(dpr, ratio)
        x, y, w, h = self.rect('Form1')
        scale = w / DESIGN_SIZE[0]
        self.assertAlmostEqual(h / DESIGN_SIZE[1], scale, delta=0.01)
        self.assertEqual(scale * 2, round(scale * 2))
        self.assertTrue(1 <= scale <= 4)
        fits = lambda s: s * DESIGN_SIZE[0] <= 0.9 * width and s * DESIGN_SIZE[1] <= 0.9 * height
        self.assertTrue(scale == 1 or fits(scale))
        self.assertTrue(scale == 4 or not fits(scale + 0.5))
        self.assertAlmostEqual(x + w / 2, width / 2, delta=1)
        self.assertAlmostEqual(y + h / 2, height / 2, delta=1)
        # The pixels agree: the shot is the viewport at its ratio, with the window's face in the
        # middle and the page's ground at the corners.
        shot_width, shot_height, shot_pixels = pixels(shot)
        self.assertEqual((shot_width, shot_height), (round(width * dpr), round(height * dpr)))
        face = rgb(self.system_colour('ButtonFace'))
        canvas = rgb(self.js('return getComputedStyle(document.body).backgroundColor'))
        at = lambda px, py: shot_pixels[round(py * dpr) * shot_width + round(px * dpr)]
        self.assertEqual(at(x + 4, y + h - 4), face)
        self.assertEqual(at(x + w - 4, y + h - 4), face)
        self.assertEqual(at(x - 4, y - 4), canvas)
        self.assertEqual(at(x + w + 4, y + h + 4), canvas)


class AtRatio1(Placement, LookTest):
    browser_options = {'size': (800, 600), 'device_scale_factor': 1}
    case = 'dpr1'


class AtRatio2(Placement, LookTest):
    browser_options = {'size': (800, 600), 'device_scale_factor': 2}
    case = 'dpr2'


class InAPhone(Placement, LookTest):
    browser_options = {'size': (390, 844), 'device_scale_factor': 2}
    case = 'phone'


if __name__ == '__main__':
    unittest.main()
