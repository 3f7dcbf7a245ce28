"""A whole game on the page played by ear with Orca in headful Chromium: the menu by keys, the
first letter at Start, the next letter after a hit, the count after a miss, two moments of the
countdown and the question mark back at idle, told by the page's live region; the About box and
the summary box, each read once as a desktop message box is, with the focus on OK. What Orca said
is taken from its own log and must be exactly what a case expects, key echo included; the
timeline of the run is kept in build/artifacts/web-spoken-game-ENGINE.txt.

The site is MOJIPON_WEB_SITE's. Run as root, the game is played by an unprivileged user on a
session of its own, from copies of the scripts and of the site that user can read (see
screen_reader).
"""

import os
import subprocess
import time
import unittest

import screen_reader

screen_reader.enter(__file__)

from spoken_game import MINUTE, Case, play_cases  # noqa: E402
from waiting import wait_for  # noqa: E402
from web_page import TIME_PREFIX, Page, Server  # noqa: E402

ENTRY = "モジポン Ver0.04 エントリ."
ABOUT, SUMMARY = "the About box", "the summary box"
BOXES = (ABOUT, SUMMARY)
# A chosen command runs once the menu has closed and the focus is back in the typing field: on a
# busy machine Orca says the field before the box that the command opens takes the focus on.
FROM_THE_MENU = (ABOUT,)
OK = "OK プッシュボタン."
CASES = [
    Case("F10: the menu bar", ["F10 ", "ゲーム 畳んだ状態.", "opens menu"], keys=["F10"]),
    Case("Right: the Help menu", ["ヘルプ 畳んだ状態.", "opens menu"], keys=["Right"]),
    Case("Down: the Help menu opens on About", ["メニュー.", "バージョン情報."], keys=["Down"]),
    # What is said of a box is checked on its own, below.
    Case(ABOUT, [OK], keys=["Return"]),
    Case("Return: the About box closes", ["return ", ENTRY], keys=["Return"]),
    Case("F10: the menu bar again", ["F10 ", "ゲーム 畳んだ状態.", "opens menu"], keys=["F10"]),
    Case("Down: the Game menu opens on Start", ["メニュー.", "スタート."], keys=["Down"]),
    Case("Return: Start, and the first letter", ["return ", ENTRY, "I"], keys=["Return"]),
    Case("a hit: the next letter", ["i ", "Y"], typed="i"),
    Case("a miss: the count of misses", ["q ", "1"], typed="q"),
    Case("30 seconds left, then the letter", ["のこり時間：30秒 Y"], line=TIME_PREFIX + "30秒"),
    Case("10 seconds left, then the letter", ["のこり時間：10秒 Y"], line=TIME_PREFIX + "10秒"),
    Case(SUMMARY, [OK], line=TIME_PREFIX + "0秒"),
    Case("Return: the box closes, back to idle", ["return ", ENTRY, "？"], keys=["Return"]),
]
# What Orca says otherwise in each engine than in Chromium, case by case, and why; what it then
# cannot say is printed with the run.
WEBKIT_SILENT = "WebKitGTK tells no change of a live region, nor of the field's name, nor the focus back on it"
FIREFOX_BACK_IN_PAGE = ("Orca in Firefox says focus mode again as the focus comes back to the typing field from a box "
                        "opened from the menu")
DIFFERENCES = {
    "firefox": {
        "Return: the About box closes": (["return ", ENTRY, "Focus mode"], FIREFOX_BACK_IN_PAGE),
        "Down: the Help menu opens on About": (["メニュー", "バージョン情報."], "Firefox's menu has no stop"),
        "Down: the Game menu opens on Start": (["メニュー", "スタート."], "Firefox's menu has no stop"),
    },
    "webkit": {
        "F10: the menu bar": (["F10 ", "ゲーム 畳んだ状態."], "WebKitGTK does not say a collapsed item opens a menu"),
        "Right: the Help menu": (["ヘルプ 畳んだ状態."], "WebKitGTK does not say a collapsed item opens a menu"),
        "Down: the Help menu opens on About": (["ヘルプ メニュー", "バージョン情報."], "WebKitGTK names the menu"),
        "Return: the About box closes": (["return "], WEBKIT_SILENT),
        "F10: the menu bar again": (["F10 ", "ゲーム 畳んだ状態."], "WebKitGTK does not say a collapsed item opens a menu"),
        "Down: the Game menu opens on Start": (["ゲーム メニュー", "スタート."], "WebKitGTK names the menu"),
        "Return: Start, and the first letter": (["return "], WEBKIT_SILENT),
        "a hit: the next letter": (["i "], WEBKIT_SILENT),
        "a miss: the count of misses": (["q "], WEBKIT_SILENT),
        "30 seconds left, then the letter": ([], WEBKIT_SILENT),
        "10 seconds left, then the letter": ([], WEBKIT_SILENT),
        "Return: the box closes, back to idle": (["return "], WEBKIT_SILENT),
    },
}
# How Orca says a box's message (its title and text, the box's name) in each engine; it ends an
# utterance that has no stop of its own with one.
BOX_MESSAGE = {
    "chromium": ("{title} {text}", "{title} {text}."),
    "firefox": ("{title} {text}", "{title} {text}."),
    "webkit": ("{title} {text} ダイアログ.",),
}


def cases_in(engine):
    """The cases as Orca speaks them in `engine`, each difference from Chromium's printed."""
    cases = []
    for case in CASES:
        said, why = DIFFERENCES.get(engine, {}).get(case.name, (case.said, None))
        if why:
            unsaid = [text for text in case.said if text not in said]
            print(f"[{engine}] {case.name}: {why}; it says {said}" + (f", not {unsaid}" if unsaid else ""), flush=True)
        cases.append(Case(case.name, said, keys=case.keys, typed=case.typed, line=case.line))
    return cases


# The Game menu's collapse, said when Orca takes the menu's state change before the focus has
# moved to the typing field; the page moves the focus first, so it is not said any more.
MAY_SAY = "畳んだ状態"
# How long Orca is quiet before a person goes on.
PAUSE_SECONDS = 1.0
# How long a moment without an expected utterance is given to show that nothing else is said.
QUIET_SECONDS = 3.0


def play(site, out, engine):
    """One game by ear in `engine`; returns each case with the moment of its action and what Orca
    said from then until the next case began (kept in `out` too), and each box's title and text
    as the page showed them."""
    server = Server(site)
    reader = None
    page = None
    shown = {}  # each box's title and text as the page shows them
    try:
        reader = screen_reader.ScreenReader(out)
        page = Page(server.url, engine)
        # Orca has read the page once it has said the typing field and then nothing for a moment.
        reader.wait_for(ENTRY, since=0)
        wait_for(lambda: time.time() - reader.said_since(0)[-1].when > QUIET_SECONDS, "Orca quiet after the page's load",
                 timeout=30)

        def act(case):
            if case.line:
                wait_for(lambda: page.text("Label4") == case.line, f"line {case.line!r}", timeout=MINUTE)
            elif case.typed:
                subprocess.run(["xdotool", "type", "--delay", "100", case.typed], check=True)
            else:
                page.key(*case.keys)
            return time.time()

        def after(case):
            # A person waits for Orca to finish before the next key; where a case expects only its
            # key's echo, the engine's other news of it may still be on the way.
            wait_for(lambda: time.time() - reader.said_since(0)[-1].when > PAUSE_SECONDS, "Orca done with the case",
                     timeout=30)
            if case.name in BOXES:
                shown[case.name] = page.browser.js(
                    "const box = document.querySelector('dialog[open]');"
                    "return [box.querySelector('.boxTitle').textContent, box.querySelector('.boxText').textContent]")
                # Time enough for anything said a second time.
                time.sleep(QUIET_SECONDS)

        timeline = play_cases(cases_in(engine), reader, act, time.time(), os.path.join(out, f"web-spoken-game-{engine}.txt"),
                              after)
    finally:
        for part in (page, reader):
            if part:
                part.close()
        server.stop()
        # Beside the desktop's spoken game, whose logs have the same names.
        for name in os.listdir(out):
            if name.endswith(".log"):
                os.rename(os.path.join(out, name), os.path.join(out, f"web-{engine}-" + name))
    return timeline, shown


class WebSpokenGameTest(unittest.TestCase):
    site, out, engine = os.environ["MOJIPON_WEB_SITE"], os.environ["MOJIPON_ARTIFACTS"], os.environ["MOJIPON_WEB_ENGINE"]

    @classmethod
    def setUpClass(cls):
        cls.timeline, cls.shown = play(cls.site, cls.out, cls.engine)

    def test_each_step_is_spoken(self):
        for case, _, said in self.timeline:
            if case.name not in BOXES:
                heard = [u.text for u in said if u.text != MAY_SAY]
                self.assertEqual(heard, case.said, f"what Orca said for {case.name!r}")

    def test_the_menu_closing_is_not_said(self):
        heard = [u.text for _, _, said in self.timeline for u in said]
        self.assertNotIn(MAY_SAY, heard)

    def test_each_box_is_spoken_once_with_its_title_and_text_and_its_keys_stay_with_it(self):
        # As a message box on the desktop: the title and the text as the box shows them, then OK;
        # nothing twice, and no switch to browse mode (in which Orca would take the arrows and
        # letters for reading the page). Orca ends an utterance that has no stop of its own with one.
        for name in BOXES:
            with self.subTest(name):
                title, text = self.shown[name]
                said = next(said for case, _, said in self.timeline if case.name == name)
                heard = [u.text for u in said if u.text != "return "]
                if name in FROM_THE_MENU and heard[:1] == [ENTRY]:
                    print(f"[{self.engine}] {name}: the typing field said on the way from the menu", flush=True)
                    heard = heard[1:]
                self.assertIn(heard[:1], [[form.format(title=title, text=text)] for form in BOX_MESSAGE[self.engine]],
                              f"the message at {name}")
                self.assertEqual(heard[1:], [OK], f"what Orca said after the message at {name}")
        summary = self.shown[SUMMARY]
        self.assertEqual(summary, ["終了", "正解数：1\nまちがえた数：1"])

