"""The one wait of the end-to-end tests: a bounded poll on what the program shows, never a fixed
pause."""

import time


def wait_for(read, what, accept=bool, timeout=15.0, poll=0.05, between=None):
    """Returns the first answer of read() that accept() takes, polling every `poll` seconds (and
    calling between() before each read, when given) until `timeout`; then fails naming `what` (a
    text, or a function giving one when the time is up) and the last answer."""
    deadline = time.monotonic() + timeout
    while True:
        if between is not None:
            between()
        seen = read()
        if accept(seen):
            return seen
        if time.monotonic() > deadline:
            described = what() if callable(what) else what
            raise AssertionError(f"timed out after {timeout:g} s waiting for {described}; last seen: {seen!r}")
        time.sleep(poll)
