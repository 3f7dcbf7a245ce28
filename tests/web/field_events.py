"""The events the page's typing field is given, recorded in the page, and rows of a table of them
replayed there as synthetic events: field_events.js, run through the page driver."""

import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "field_events.js"), encoding="utf-8") as _file:
    SCRIPT = _file.read()


def record(browser):
    """From now until the page is left, every trusted event of the typing field is kept."""
    browser.js(SCRIPT + "recordFieldEvents();")


def taken(browser):
    """The events kept since the last call, oldest first."""
    return browser.js("return takeFieldEvents();")


def replay(browser, rows):
    """Each row's events sent to the field; for each, the lines before and after it and what the
    field then holds."""
    return browser.js(SCRIPT + "return replayFieldEvents(arguments[0]);", rows)
