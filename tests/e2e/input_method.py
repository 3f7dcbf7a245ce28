"""A Japanese input method with mozc, end to end: keys typed into the real engine, the counts of
what it commits read over AT-SPI, the composition it sends seen on screen.

The engine is MOJIPON_INPUT_METHOD's, fcitx5 or ibus. mozc will not run as root, so the engine
and the program run as an ordinary user (see player_session).
"""

import os
import subprocess
import unicodedata
from dataclasses import dataclass

import player_session

player_session.enter(__file__)

import pyatspi  # noqa: E402

from drill import (  # noqa: E402
    ABORT, HITS, LETTER, MISSES, START, TIME, Drill, Scenario, darkest_and_lightest, expect, expect_equal,
    has_state, step, wait_until, wrong_letter,
)
from engine_keys import ABORTED, SETTLE_OFF, SETTLE_ON, KeysCase  # noqa: E402
from input_engines import ENGINES  # noqa: E402


@dataclass
class Case(KeysCase):
    letter: str = None  # the letter brought on show first
    # What the composition must show before the closing keys, the last ones, after which it is gone.
    composing: object = None
    closing: int = 1
    screenshot: bool = False
    typed: str = ""
    seen: str = ""
    observed: tuple = None


def has_kanji(text):
    return any(unicodedata.name(c, "").startswith("CJK UNIFIED") for c in text)


CASES = [
    Case("engine off: the letter on show", False, lambda shown: [shown.lower()], (1, 0)),
    Case("engine off: another letter", False, lambda shown: [wrong_letter(shown)], (0, 1)),
    Case("full-width Ｂ = 82 61, A on show", True, lambda shown: ["shift+b", "F9", "Return"], (1, 1),
         letter="A", composing=lambda text: text == "Ｂ"),
    Case("katakana ア = 83 41, A on show", True, lambda shown: ["a", "F7", "Return"], (1, 1),
         letter="A", composing=lambda text: text == "ア"),
    Case("kana word ねこ = 82 CB 82 B1", True, lambda shown: ["n", "e", "k", "o", "Return"], (0, 4),
         composing=lambda text: text == "ねこ"),
    Case("kanji conversion of かんじ", True, lambda shown: ["k", "a", "n", "j", "i", "space", "Return"],
         (0, 4), composing=lambda text: len(text) == 2 and has_kanji(text)),
    Case("pre-edit か open, then Escape", True, lambda shown: ["k", "a", "Escape"], (0, 0),
         composing=lambda text: text == "か", screenshot=True),
    Case("F10 while composing is the engine's", True, lambda shown: ["k", "a", "F10", "Escape", "Escape"],
         (0, 0), composing=lambda text: text == "ka", closing=2),
    Case("menu mode by F10, engine on", True, lambda shown: ["F10", "Down", "Return"], ABORTED),
    Case("menu mode by Alt, engine on", True, lambda shown: ["alt", "Down", "Return"], ABORTED),
]



def counts(drill):
    hits, misses = drill.shown()[HITS], drill.shown()[MISSES]
    return int(hits.removeprefix("正解数：")), int(misses.removeprefix("まちがえた数："))


def seconds_left(drill):
    return int(drill.shown()[TIME].removeprefix("のこり時間：").removesuffix("秒") or 0)


def composition(drill):
    """The window's composition: the one part of its client area that is neither a line nor the
    screen reader's hidden status line."""
    client = next(n for n in drill.frame if n.getRole() == pyatspi.ROLE_FILLER)
    return next(n for n in client if n.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR))


def composition_shown(drill):
    node = composition(drill)
    return node.name if has_state(node, pyatspi.STATE_SHOWING) else ""


def new_game(drill):
    if drill.item_shown(ABORT):
        drill.choose(ABORT)
        drill.expect_idle()
    drill.choose(START)
    drill.wait_for_line(TIME, "のこり時間：60秒")
    wait_until("a letter on show", lambda: drill.shown()[LETTER] != "？")


def bring_on_show(drill, letter):
    """Hits, with the engine off, until the letter comes up."""
    while drill.shown()[LETTER] != letter:
        if seconds_left(drill) < 20:
            new_game(drill)
        else:
            drill.hit()


def wait_for_counts(drill, wanted):
    wait_until(lambda: f"counts {wanted} (lines are {drill.shown()})", lambda: counts(drill) == wanted)


def plus(one, other):
    return tuple(a + b for a, b in zip(one, other))


def take_screenshot(artifacts, name):
    shot = os.path.join(artifacts, f"input-method-{name}.png")
    subprocess.run(["import", "-window", "root", shot], check=True)
    return shot


def expect_composition_drawn(drill, before, during):
    """The composition is drawn inside the window, beside the letter: ink on a light ground where
    the window showed none before."""
    extents = lambda node: tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    x, y, width, height = area = extents(composition(drill))
    letter_x, letter_y, _, letter_height = extents(drill.lines[LETTER])
    frame_x, frame_y, frame_width, frame_height = extents(drill.frame)
    expect(frame_x <= x and x + width <= frame_x + frame_width and frame_y <= y and y + height <= frame_y + frame_height,
           f"composition {area} inside the window {extents(drill.frame)}")
    expect(abs(x + width - letter_x) <= 2 and letter_y < y + height and y < letter_y + letter_height,
           f"composition {area} beside the letter {extents(drill.lines[LETTER])}")
    darkest_before, _ = darkest_and_lightest(before, area)
    darkest, lightest = darkest_and_lightest(during, area)
    expect(darkest_before > 0.6, f"no ink where the composition will be, before it ({darkest_before})")
    expect(darkest < 0.3 and lightest > 0.7, f"ink on a light ground in the composition ({darkest}, {lightest})")


def window_geometry(name):
    """x, y, width and height of the mapped X window of that name, if there is one."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], capture_output=True,
                           text=True).stdout.split()
    if len(found) != 1:
        return None
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]], capture_output=True, text=True)
    values = dict(line.split("=") for line in shell.stdout.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def expect_below_the_letter(drill, candidate_window):
    letter_x, letter_y, _, letter_height = drill.lines[LETTER].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, _, _ = wait_until(f"window {candidate_window!r}", lambda: window_geometry(candidate_window))
    # mozc's own renderer starts its window a few pixels left of the place it was given, so that
    # its text, not its border, lines up with the letter.
    expect(abs(x - letter_x) <= 8 and y >= letter_y + letter_height - 4,
           f"the candidate list at {x},{y} below the letter at {letter_x},{letter_y} (height {letter_height})")


def run_case(drill, engine, case, artifacts):
    step(case.name)
    new_game(drill)
    engine.switch(False)
    if case.letter:
        bring_on_show(drill, case.letter)
    engine.switch(case.engine_on)
    before = counts(drill)
    keys = case.keys(drill.shown()[LETTER])
    case.typed = " ".join(keys)
    if case.expected == ABORTED:
        drill.key(*keys)
        drill.expect_idle()
        case.observed = "idle"
        return
    if case.composing:
        opening, closing = keys[: -case.closing], keys[-case.closing :]
        before_shot = take_screenshot(artifacts, f"{engine.name}-before") if case.screenshot else None
        drill.key(*opening)
        case.seen = wait_until(
            lambda: f"composition for {case.name} (showing {composition_shown(drill)!r})",
            lambda: case.composing(composition_shown(drill)) and composition_shown(drill),
        )
        expect_equal(counts(drill), before, "counts while composing")
        if case.screenshot:
            expect_composition_drawn(drill, before_shot, take_screenshot(artifacts, engine.name))
            if engine.candidate_window:
                expect_below_the_letter(drill, engine.candidate_window)
        drill.key(*closing)
        wait_until("composition gone", lambda: not composition_shown(drill))
    else:
        drill.key(*keys)
    settle_keys, settle_counts = SETTLE_ON if case.engine_on else SETTLE_OFF
    drill.key(*settle_keys)
    wanted = plus(plus(before, case.expected), settle_counts)
    try:
        wait_for_counts(drill, wanted)
    finally:
        case.observed = tuple(now - then - settle for now, then, settle in zip(counts(drill), before, settle_counts))


class InputMethod(Scenario):
    def test_input_method(self):
        engine_name = os.environ["MOJIPON_INPUT_METHOD"]
        engine = ENGINES[engine_name]()
        os.environ.update(QT_IM_MODULE=engine.im_module, XMODIFIERS=f"@im={engine.im_module}")
        try:
            with Drill(self.program) as drill:
                drill.focus()
                for case in CASES:
                    run_case(drill, engine, case, self.artifacts)
        finally:
            engine.close()
            print(f"{engine_name}: {'case':<34} {'keys':<28} {'composition':<12} expected observed (hits, misses)")
            for case in CASES:
                print(f"{engine_name}: {case.name:<34} {case.typed:<28} {case.seen:<12} {case.expected} {case.observed}")
