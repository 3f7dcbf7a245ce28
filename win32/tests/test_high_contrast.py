"""The lines and the letter stay readable in a high-contrast scheme (black button face, white
texts), and on a face black is not readable on as normal text (a grey between 3:1 and 4.5:1):
drawn in the scheme's text colour; in the standard scheme they stay the design's black.
(A scheme switched while the drill runs cannot be shown here: Wine's SetSysColors changes the
colours of the calling process only.)"""

import os
import subprocess
import unittest

from wine_desktop import IDLE_LINES, WINE, Drill, stop_wine, wine_environment

COLORS = r"HKCU\Control Panel\Colors"
DARK_SCHEME = {"ButtonFace": "0 0 0", "ButtonText": "255 255 255", "WindowText": "255 255 255"}
# Black on this grey is 4.24:1, enough for large text only.
GREY_SCHEME = {"ButtonFace": "112 112 112", "ButtonText": "255 255 255"}
# Enough ink for a character's strokes, in each line and in the letter.
INK = 20


def registry_colour(name):
    listing = subprocess.run([WINE, "reg", "query", COLORS, "/v", name], env=wine_environment(),
                             check=True, stdout=subprocess.PIPE, text=True, timeout=60).stdout
    return next(line.split(None, 2)[2].strip() for line in listing.splitlines()
                if line.split()[:1] == [name])


def set_registry_colours(colours):
    environment = wine_environment()
    for name, value in colours.items():
        subprocess.run([WINE, "reg", "add", COLORS, "/v", name, "/d", value, "/f"],
                       env=environment, check=True, stdout=subprocess.DEVNULL, timeout=60)
    # Written when the wineserver ends, and read by the next one.
    stop_wine(environment)


def screen(name):
    """The whole screen as rows of (r, g, b), kept as a PNG in the artifacts too."""
    raw = subprocess.run(["/usr/bin/import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                         stdout=subprocess.PIPE, timeout=30).stdout
    if "MOJIPON_ARTIFACTS" in os.environ:
        os.makedirs(os.environ["MOJIPON_ARTIFACTS"], exist_ok=True)
        subprocess.run(["/usr/bin/convert", "ppm:-",
                        os.path.join(os.environ["MOJIPON_ARTIFACTS"], name)], input=raw,
                       check=True, timeout=30)
    header, width, height, depth, pixels = raw.split(maxsplit=4)
    assert (header, depth) == (b"P6", b"255"), (header, depth)
    width, height = int(width), int(height)
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def ink(drill, name, is_ink):
    """How many pixels of each line and the letter are ink, as `is_ink` judges a pixel."""
    image = screen(name)
    left, top = drill.origin()
    return [sum(1 for y in range(top + place_top, top + place_top + height)
                for x in range(left + place_left, left + place_left + width)
                if is_ink(image[y][x]))
            for place_left, place_top, width, height in drill.places()]


def black(pixel):
    return max(pixel) < 80


def white(pixel):
    return min(pixel) > 175


def grey(pixel):
    return all(100 <= channel <= 125 for channel in pixel)


class HighContrastTest(unittest.TestCase):
    def check_ink(self, drill, name, ink_colour, face_colour):
        """Each line and the letter show strokes in `ink_colour` on a face in `face_colour`."""
        for judged in (ink_colour, face_colour):
            counts = ink(drill, name, judged)
            self.assertTrue(all(count >= INK for count in counts), (judged.__name__, counts))

    def test_standard_scheme(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            self.check_ink(drill, "win32-standard-scheme.png", black, white)

    def check_scheme(self, scheme, name, ink_colour, face_colour):
        """Set before the start, `scheme` shows strokes in `ink_colour` on `face_colour`."""
        kept = {colour: registry_colour(colour) for colour in scheme}
        self.addCleanup(set_registry_colours, kept)
        set_registry_colours(scheme)
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            self.check_ink(drill, name, ink_colour, face_colour)

    def test_dark_scheme_set_before_the_start(self):
        self.check_scheme(DARK_SCHEME, "win32-high-contrast.png", white, black)

    def test_a_face_black_is_not_readable_on_as_normal_text(self):
        self.check_scheme(GREY_SCHEME, "win32-grey-face.png", white, grey)


if __name__ == "__main__":
    unittest.main()
