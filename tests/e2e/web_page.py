"""The drill's page in a real, headful Chromium on the X server the test runs on, opened and served
by the page tests' driver (tests/web/page_driver); keys go in through xdotool as a keyboard's
would, and the lines are read from the page by their element ids.

Chromium runs as the unprivileged user the test runs as (see player_session), so with its
sandbox, in a fresh profile of its own.
"""

import subprocess

from page_driver import Server, open_browser  # noqa: F401 (the page's own server, for the tests here)
from shown_texts import HIT_PREFIX, IDLE_LETTER, MISS_PREFIX, TIME_PREFIX  # noqa: F401
from waiting import wait_for

# From Start to the summary: 60 one-second ticks, with room for a busy machine.
GAME_SECONDS = 90.0


class Page:
    """One Chromium showing the page at `address`, its X window active."""

    def __init__(self, address, *extra_flags):
        self.address = address
        self.browser = open_browser('chromium', headless=False, flags=extra_flags)
        self.driver = self.browser.driver
        try:
            self.load()
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "chromium"],
                                    capture_output=True, text=True, check=True).stdout.split()[-1]
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        except BaseException:
            self.close()
            raise

    def load(self):
        """The page loaded afresh, idle."""
        self.browser.get(self.address)
        wait_for(lambda: self.text("Label1") == IDLE_LETTER, "the idle letter")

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
