"""The page with a real Japanese input method: keys typed through fcitx5 and mozc into a headful
engine (MOJIPON_WEB_ENGINE: chromium, webkit or firefox, each taking GTK 3's input context through
fcitx5's module), opened by the page tests' driver, and what the page judged of each commit read
from its lines; the composition it draws seen in the engine's own picture of the page, and the
screen's (with the engine's candidate window), kept in the artifacts named by engine. The events
the typing field was given around each commit are recorded in the page and kept there too, and the
keys that commit (from their keydown on) must come in the order the table of commit orders
(tests/web/commit_orders.json) gives the engine, since that table is what the page's handling is
replayed against in every engine.

The site is MOJIPON_WEB_SITE's. mozc will not run as root, so the engine, the server and the
browser run as an ordinary user on a session of its own, from copies of the scripts and of the
site that user can read (see player_session).
"""

import json
import os
import subprocess
import unittest
from dataclasses import dataclass

import player_session

player_session.enter(__file__)

import field_events  # noqa: E402
from commit_orders import committing, rows_of  # noqa: E402
from drill import darkest_and_lightest, wrong_letter  # noqa: E402
from engine_keys import ABORTED, SETTLE_OFF, SETTLE_ON, KeysCase  # noqa: E402
from input_engines import Fcitx5  # noqa: E402
from page_driver import LABELS, Server, activate_window, click_into_page, open_browser, wait_ready  # noqa: E402
from shown_texts import IDLE_LETTER, IDLE_LINES  # noqa: E402
from waiting import wait_for  # noqa: E402

SITE, ARTIFACTS = os.environ["MOJIPON_WEB_SITE"], os.environ["MOJIPON_ARTIFACTS"]
ENGINE = os.environ["MOJIPON_WEB_ENGINE"]


@dataclass
class Case(KeysCase):
    # Letters that must not be on show when the keys are typed, as they would change the count.
    not_on_show: str = ""
    # What the page must draw as the composition before the last key, which closes it.
    composing: str = None
    # The case's name in the table of commit orders, for a case that commits through a composition.
    order: str = None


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
    Case("full-width letter, two keys", True, full_width_after, (1, 1), not_on_show="Z", composing=full_width,
         order="full-width letter"),
    # 83 41: A is the trail byte, so A must not be on show.
    Case("katakana ア, two misses", True, lambda shown: ["a", "F7", "Return"], (0, 2), not_on_show="A",
         composing=lambda shown: "ア", order="katakana"),
    Case("kana word ねこ, four misses", True, lambda shown: ["n", "e", "k", "o", "Return"], (0, 4),
         composing=lambda shown: "ねこ", order="kana word"),
    # mozc's "~" is the wave dash U+301C, which the converter gives the bytes of its look-alike ～,
    # 81 60.
    Case("wave dash 〜 for ~, two misses", True, lambda shown: ["asciitilde", "Return"], (0, 2),
         composing=lambda shown: "〜", order="wave dash"),
    # The first visible item of the Game menu during a game is Abort.
    Case("menu mode by F10, engine on", True, lambda shown: ["F10", "Down", "Return"], ABORTED),
    Case("menu mode by Alt, engine on", True, lambda shown: ["alt", "Down", "Return"], ABORTED),
    Case("composition か cancelled by Escape, nothing", True, lambda shown: ["k", "a", "Escape"], (0, 0),
         composing=lambda shown: "か", order="cancelled"),
]


def changed_pixels(one, other, area):
    """How many pixels of an area (x, y, width, height) differ between two pictures."""
    x, y, width, height = area
    # compare prints the count on stderr and exits with 1 when there is any.
    measured = subprocess.run(["/usr/bin/compare", "-metric", "AE", "-extract", f"{width}x{height}+{x}+{y}", one,
                               other, "null:"], capture_output=True, text=True)
    return int(float(measured.stderr.split()[0]))


def case_events(events):
    """The events of a case's keys, up to the settling key's keydown (the first after the
    composition ended)."""
    ended = next((i for i, e in enumerate(events) if e["type"] == "compositionend"), len(events))
    settling = next((i for i, e in enumerate(events) if i > ended and e["type"] == "keydown"), len(events))
    return events[:settling]


def plus(one, other):
    return tuple(a + b for a, b in zip(one, other))


def artifact(name):
    return os.path.join(ARTIFACTS, f"{name}-{ENGINE}.png")


def key(*keys):
    """Keys as xdotool names them, through the X server to whatever has the focus."""
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


# Each element's box in the picture of the page: x, y, width, height in device pixels.
RECTS = """
const d = window.devicePixelRatio;
return Object.fromEntries(arguments[0].map((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [id, [r.left * d, r.top * d, r.width * d, r.height * d].map(Math.round)];
}));
"""
STATE = """
const text = (id) => document.getElementById(id).textContent;
const composition = document.getElementById('composition');
return {lines: arguments[0].map(text), composition: composition.hidden ? '' : composition.textContent,
        focus: document.hasFocus() ? document.activeElement.id : ''};
"""


class WebInputMethodTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.addClassCleanup(cls.server.stop)
        cls.engine = Fcitx5()
        cls.addClassCleanup(cls.engine.close)
        # GTK's input context, which each engine uses on X11, reaches fcitx5 through these.
        os.environ.update(GTK_IM_MODULE="fcitx", XMODIFIERS="@im=fcitx")
        # Firefox's driver turns on its focus test mode, in which the page has the focus whatever
        # the window system says, and an input method is never given it: a person's Firefox has
        # it off.
        extra = {"prefs": {"focusmanager.testmode": False}} if ENGINE == "firefox" else {}
        cls.browser = open_browser(ENGINE, headless=False, **extra)
        cls.addClassCleanup(cls.browser.quit)
        cls.browser.get(cls.server.url)
        # A person clicks into a page before typing there; Firefox leaves the keys with its address
        # bar after its driver's first load.
        click_into_page(activate_window(cls.browser))
        cls.recorded = []

    @classmethod
    def tearDownClass(cls):
        with open(os.path.join(ARTIFACTS, f"commit-orders-{ENGINE}.json"), "w") as file:
            json.dump(cls.recorded, file, ensure_ascii=False, indent=1)

    def state(self):
        return self.browser.js(STATE, list(LABELS))

    def lines(self):
        return self.state()["lines"]

    def counts(self):
        """Hits and misses, as the lines show them."""
        return tuple(int("".join(filter(str.isdigit, line)) or 0) for line in self.lines()[1:3])

    def composition(self):
        return self.state()["composition"]

    def wait_for_counts(self, wanted):
        wait_for(self.counts, lambda: f"counts {wanted} (lines are {self.lines()})",
                 accept=lambda counts: counts == wanted)

    def settle(self, before, expected):
        """Types the settling key and waits for the counts the case and that key make; returns the
        counts the case alone made."""
        keys, counted = SETTLE_ON if self.engine.state() == "2" else SETTLE_OFF
        key(*keys)
        try:
            self.wait_for_counts(plus(plus(before, expected), counted))
        except AssertionError:
            pass
        return tuple(now - then - settle for now, then, settle in zip(self.counts(), before, counted))

    def new_game(self):
        """Start chosen on a page loaded afresh (clicked from inside the page, so that what the
        cases test of the keys is not what sets them up), with the engine off."""
        self.browser.get(self.server.url)
        # Its module started: the window and its focused field are drawn before it is.
        wait_ready(self.browser, timeout=15)
        wait_for(self.state, "the page loaded, idle, its typing field focused",
                 accept=lambda s: s["lines"] == IDLE_LINES and s["focus"] == "typing")
        field_events.record(self.browser)
        self.engine.switch(False)
        self.browser.js("document.getElementById('K1').click(); document.getElementById('K2').click();")
        wait_for(lambda: self.lines()[0], "the first letter", accept=lambda letter: letter != IDLE_LETTER)

    def prepare(self, case):
        """A new game, hits until no letter of `not_on_show` is on show, then the engine as the
        case wants it."""
        self.new_game()
        while self.lines()[0] in case.not_on_show:
            hits = self.counts()[0]
            key(self.lines()[0].lower())
            wait_for(lambda: self.counts()[0], "the hit counted", accept=lambda h: h == hits + 1)
        self.engine.switch(case.engine_on)

    def test_commits_are_judged_as_their_bytes(self):
        table = rows_of(ENGINE)
        for case in CASES:
            with self.subTest(case.name):
                self.prepare(case)
                before = self.counts()
                shown = self.lines()[0]
                keys = case.keys(shown)
                field_events.taken(self.browser)
                if case.expected == ABORTED:
                    key(*keys)
                    try:
                        wait_for(self.lines, "idle lines", accept=lambda lines: lines == IDLE_LINES)
                    finally:
                        self.recorded.append({"engine": ENGINE, "case": case.name,
                                              "events": field_events.taken(self.browser)})
                    print(f"{case.name:<46} {' '.join(keys):<20} {shown} -> idle", flush=True)
                    continue
                if case.composing:
                    opening, closing = keys[:-1], keys[-1:]
                    key(*opening)
                    wanted = case.composing(shown)
                    wait_for(self.composition, lambda: f"composition {wanted!r} (showing {self.composition()!r})",
                             accept=lambda c: c == wanted)
                    self.assertEqual(self.counts(), before, "counts while composing")
                    key(*closing)
                    wait_for(self.composition, "the composition gone", accept=lambda c: not c)
                else:
                    key(*keys)
                observed = self.settle(before, case.expected)
                print(f"{case.name:<46} {' '.join(keys):<20} {shown} -> (hits, misses) {observed}", flush=True)
                events = field_events.taken(self.browser)
                if case.order:
                    events = case_events(events)
                    self.recorded.append({"engine": ENGINE, "case": case.order, "events": events})
                self.assertEqual(observed, case.expected, f"keys {keys}")
                if case.order:
                    self.assertIn("compositionend", [e["type"] for e in events], "the composition ended in the field")
                    self.assertIn(case.order, list(table), f"{ENGINE}'s row for {case.order!r} in the table")
                    self.assertEqual(committing(events), committing(table[case.order]["events"]),
                                     f"the events of the key that closes {case.order!r}, against the table")

    def test_the_composition_is_drawn_beside_the_letter(self):
        self.prepare(Case("", True, None, None))
        before = self.browser.screenshot(artifact("web-input-method-before"))
        key("k", "a")
        wait_for(self.composition, "composition か", accept=lambda c: c == "か")
        during = self.browser.screenshot(artifact("web-input-method"))
        # The whole screen too, with the engine's own candidate window if it shows one.
        subprocess.run(["import", "-window", "root", artifact("web-input-method-screen")], check=True)
        rects = self.browser.js(RECTS, ["composition", "Label1", "client"])
        composition, letter, client = (rects[n] for n in ("composition", "Label1", "client"))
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
        key("Escape")
        wait_for(self.composition, "the composition gone", accept=lambda c: not c)
