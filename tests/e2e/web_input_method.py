"""The page with a real Japanese input method: keys typed through fcitx5 and mozc into headful
Chromium, and what the page judged of each commit read from its lines; the composition it draws
seen in Chromium's own picture of the page, kept with the screen's in the artifacts.

The site is MOJIPON_WEB_SITE's. mozc will not run as root, so the engine, the server and
Chromium run as an ordinary user on a session of its own, from copies of the scripts and of the
site that user can read (see player_session).
"""

import os
import subprocess
import unittest
from dataclasses import dataclass

import player_session

player_session.enter(__file__)

from drill import darkest_and_lightest, wrong_letter  # noqa: E402
from engine_keys import ABORTED, SETTLE_OFF, SETTLE_ON, KeysCase  # noqa: E402
from input_engines import Fcitx5  # noqa: E402
from waiting import wait_for  # noqa: E402
from web_page import HIT_PREFIX, IDLE_LETTER, MISS_PREFIX, TIME_PREFIX, Page, Server  # noqa: E402

SITE, ARTIFACTS = os.environ["MOJIPON_WEB_SITE"], os.environ["MOJIPON_ARTIFACTS"]
IDLE_LINES = (IDLE_LETTER, HIT_PREFIX, MISS_PREFIX, TIME_PREFIX)


@dataclass
class Case(KeysCase):
    # Letters that must not be on show when the keys are typed, as they would change the count.
    not_on_show: str = ""
    # What the page must draw as the composition before the last key, which closes it.
    composing: str = None


def full_width_after(letter):
    """Shift, the letter after the one on show, F9: mozc's full-width form of it, whose trail byte
    (82 61 for Ｂ) is the lower-case letter on show."""
    return ["shift+" + chr(ord(letter) + 1).lower(), "F9", "Return"]


def full_width(letter):
    return chr(ord(letter) + 1 - ord("A") + ord("Ａ"))


CASES = [
    Case("engine off: the letter on show", False, lambda shown: [shown.lower()], (1, 0)),
    Case("engine off: another letter", False, lambda shown: [wrong_letter(shown)], (0, 1)),
    # Lead byte 82 a miss, trail byte the letter on show in lower case a hit.
    Case("full-width letter, two keys", True, full_width_after, (1, 1), not_on_show="Z", composing=full_width),
    # 83 41: A is the trail byte, so A must not be on show.
    Case("katakana ア, two misses", True, lambda shown: ["a", "F7", "Return"], (0, 2), not_on_show="A",
         composing=lambda shown: "ア"),
    Case("kana word ねこ, four misses", True, lambda shown: ["n", "e", "k", "o", "Return"], (0, 4),
         composing=lambda shown: "ねこ"),
    # mozc's "~" is the wave dash U+301C, which the converter gives the bytes of its look-alike ～,
    # 81 60.
    Case("wave dash 〜 for ~, two misses", True, lambda shown: ["asciitilde", "Return"], (0, 2),
         composing=lambda shown: "〜"),
    # The first visible item of the Game menu during a game is Abort.
    Case("menu mode by F10, engine on", True, lambda shown: ["F10", "Down", "Return"], ABORTED),
    Case("menu mode by Alt, engine on", True, lambda shown: ["alt", "Down", "Return"], ABORTED),
    Case("composition か cancelled by Escape, nothing", True, lambda shown: ["k", "a", "Escape"], (0, 0),
         composing=lambda shown: "か"),
]



def changed_pixels(one, other, area):
    """How many pixels of an area (x, y, width, height) differ between two pictures."""
    x, y, width, height = area
    # compare prints the count on stderr and exits with 1 when there is any.
    measured = subprocess.run(["/usr/bin/compare", "-metric", "AE", "-extract", f"{width}x{height}+{x}+{y}", one,
                               other, "null:"], capture_output=True, text=True)
    return int(float(measured.stderr.split()[0]))


def plus(one, other):
    return tuple(a + b for a, b in zip(one, other))


class WebInputMethodTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        server = Server(SITE)
        cls.addClassCleanup(server.stop)
        cls.engine = Fcitx5()
        cls.addClassCleanup(cls.engine.close)
        # GTK's input context, which Chromium uses on X11, reaches fcitx5 through these.
        os.environ.update(GTK_IM_MODULE="fcitx", XMODIFIERS="@im=fcitx")
        cls.page = Page(server.url)
        cls.addClassCleanup(cls.page.close)

    def composition(self):
        return self.page.text("composition")

    def wait_for_counts(self, wanted):
        wait_for(lambda: self.page.counts() == wanted, lambda: f"counts {wanted} (lines are {self.page.lines()})")

    def settle(self, before, expected):
        """Types the settling key and waits for the counts the case and that key make; returns the
        counts the case alone made."""
        keys, counted = SETTLE_ON if self.engine.state() == "2" else SETTLE_OFF
        self.page.key(*keys)
        try:
            self.wait_for_counts(plus(plus(before, expected), counted))
        except AssertionError:
            pass
        return tuple(now - then - settle for now, then, settle in zip(self.page.counts(), before, counted))

    def prepare(self, case):
        """A new game with the engine off, hits until no letter of `not_on_show` is on show, then
        the engine as the case wants it."""
        self.page.new_game()
        self.engine.switch(False)
        while self.page.text("Label1") in case.not_on_show:
            hits = self.page.counts()[0]
            self.page.key(self.page.text("Label1").lower())
            wait_for(lambda: self.page.counts()[0] == hits + 1, "the hit counted")
        self.engine.switch(case.engine_on)

    def test_commits_are_judged_as_their_bytes(self):
        for case in CASES:
            with self.subTest(case.name):
                self.prepare(case)
                before = self.page.counts()
                shown = self.page.text("Label1")
                keys = case.keys(shown)
                if case.expected == ABORTED:
                    self.page.key(*keys)
                    wait_for(lambda: self.page.lines() == IDLE_LINES, lambda: f"idle lines (lines are {self.page.lines()})")
                    print(f"{case.name:<46} {' '.join(keys):<20} {shown} -> idle", flush=True)
                    continue
                if case.composing:
                    opening, closing = keys[:-1], keys[-1:]
                    self.page.key(*opening)
                    wanted = case.composing(shown)
                    wait_for(lambda: self.composition() == wanted,
                             lambda: f"composition {wanted!r} (showing {self.composition()!r})")
                    self.assertEqual(self.page.counts(), before, "counts while composing")
                    self.page.key(*closing)
                    wait_for(lambda: not self.composition(), "the composition gone")
                else:
                    self.page.key(*keys)
                observed = self.settle(before, case.expected)
                print(f"{case.name:<46} {' '.join(keys):<20} {shown} -> (hits, misses) {observed}", flush=True)
                self.assertEqual(observed, case.expected, f"keys {keys}")

    def test_the_composition_is_drawn_beside_the_letter(self):
        self.prepare(Case("", True, None, None))
        before = self.page.screenshot(os.path.join(ARTIFACTS, "web-input-method-before.png"))
        self.page.key("k", "a")
        wait_for(lambda: self.composition() == "か", "composition か")
        during = self.page.screenshot(os.path.join(ARTIFACTS, "web-input-method-page.png"))
        # The whole screen too, with the engine's own candidate window if it shows one.
        subprocess.run(["import", "-window", "root", os.path.join(ARTIFACTS, "web-input-method.png")], check=True)
        composition, letter, client = (self.page.rect(n) for n in ("composition", "Label1", "client"))
        x, y, width, height = composition
        letter_x, letter_y, _, letter_height = letter
        client_x, client_y, client_width, client_height = client
        self.assertTrue(client_x <= x and x + width <= client_x + client_width and client_y <= y
                        and y + height <= client_y + client_height,
                        f"composition {composition} inside the window's client area {client}")
        # Its right edge at the letter's left, within a quarter of its own height at any scale.
        self.assertTrue(0 <= letter_x - (x + width) <= height / 4 and letter_y < y + height
                        and y < letter_y + letter_height, f"composition {composition} beside the letter {letter}")
        darkest_before, _ = darkest_and_lightest(before, composition)
        darkest, lightest = darkest_and_lightest(during, composition)
        self.assertGreater(darkest_before, 0.6, "no ink where the composition will be, before it")
        self.assertTrue(darkest < 0.3 and lightest > 0.7, f"ink on a light ground in the composition ({darkest}, "
                        f"{lightest})")
        self.assertEqual(changed_pixels(before, during, letter), 0, "pixels of the letter changed while composing")
        self.page.key("Escape")
        wait_for(lambda: not self.composition(), "the composition gone")

