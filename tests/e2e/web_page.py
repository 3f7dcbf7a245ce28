"""The drill's page in a real, headful engine (Chromium, WebKitGTK or Firefox) on the X server the
test runs on, opened and served by the page tests' driver (tests/web/page_driver); keys go in
through xdotool as a keyboard's would, and the lines are read from the page by their element ids.

The engine runs as the unprivileged user the test runs as (see player_session), so Chromium with
its sandbox, each in a fresh profile of its own.
"""

import subprocess

from page_driver import Server  # noqa: F401 (for the tests here)
from page_driver import activate_window, click_into_page, open_browser, wait_ready
from shown_texts import HIT_PREFIX, IDLE_LETTER, MISS_PREFIX, TIME_PREFIX  # noqa: F401
from waiting import wait_for

# From Start to the summary: 60 one-second ticks, with room for a busy machine.
GAME_SECONDS = 90.0


# What each engine is given beyond its driver's defaults, as a person's browser has it: Chromium
# shows a page to the accessibility bus only when told; Firefox's driver turns on a focus test
# mode in which the page has the focus whatever the window system says, so that neither an input
# method nor a screen reader follows it.
AS_A_PERSON_HAS_IT = {
    "chromium": {"flags": ("--force-renderer-accessibility",)},
    "webkit": {},
    "firefox": {"prefs": {"focusmanager.testmode": False}},
}


# A page shown before the drill's in WebKitGTK, as a person's browser has shown pages before. Orca
# makes its script for WebKitGTK's pages active at the first focus in one; were that the typing
# field's, the caret event that comes with it could be taken first by the script before, which
# moves Orca's focus silently (seen: Orca said the window's title and never the field).
EARLIER_PAGE = "data:text/html;charset=utf-8,<title>earlier</title><input autofocus aria-label=earlier>"


class Page:
    """One engine showing the page at `address`, its X window active and the page holding the
    keys."""

    def __init__(self, address, engine):
        self.address = address
        self.browser = open_browser(engine, headless=False, **AS_A_PERSON_HAS_IT[engine])
        try:
            # The window is active before the page loads, as a person's is when they open it: the
            # typing field then takes the focus in an active window, which a screen reader hears.
            window = activate_window(self.browser)
            if engine == "webkit":
                self.browser.get(EARLIER_PAGE)
            self.load()
            # Firefox leaves the keys with its address bar after its driver's first load.
            if engine == "firefox":
                click_into_page(window)
        except BaseException:
            self.close()
            raise

    def load(self):
        """The page loaded afresh, idle, its module started: the window is drawn before it is."""
        self.browser.get(self.address)
        wait_ready(self.browser, timeout=15)
        if self.text("Label1") != IDLE_LETTER:
            raise AssertionError(f"the page ready with {self.text('Label1')!r}, not the idle letter")

    def close(self):
        self.browser.quit()

    def text(self, element_id):
        """The element's text as the browser shows it."""
        return self.browser.js("return document.getElementById(arguments[0]).innerText", element_id)

    def lines(self):
        return tuple(self.text(f"Label{n}") for n in range(1, 5))

    def counts(self):
        """Hits and misses, as the lines show them."""
        hits, misses = self.text("Label2"), self.text("Label3")
        return int(hits.removeprefix(HIT_PREFIX) or 0), int(misses.removeprefix(MISS_PREFIX) or 0)

    def seconds_left(self):
        return int(self.text("Label4").removeprefix(TIME_PREFIX).removesuffix("秒") or 0)

    def choose(self, menu, item):
        """A menu item chosen by pointer, as a person clicks it."""
        self.browser.click(menu)
        self.browser.click(item)

    def new_game(self):
        """Start chosen on a page loaded afresh."""
        self.load()
        self.choose("K1", "K2")
        wait_for(lambda: self.text("Label1") != IDLE_LETTER, "the first letter")

    def key(self, *keys):
        """Keys as xdotool names them, through the X server to whatever has the focus."""
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)

    def rect(self, element_id):
        """The element's box in screenshot pixels: x, y, width, height."""
        box = self.browser.js(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect(),"
            " d = window.devicePixelRatio;"
            "return [r.left * d, r.top * d, r.width * d, r.height * d];", element_id)
        return tuple(round(value) for value in box)

    def screenshot(self, path):
        """The page's viewport as the browser draws it."""
        return self.browser.screenshot(path)
