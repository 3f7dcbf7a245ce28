"""Each row of the table of commit orders (every engine's, Safari's included) replayed as synthetic
events to the page's typing field in the engine MOJIPON_WEB_ENGINE names: whatever the order, the
page judges the committed text's bytes once, nothing for the key that closed the composition,
and keeps no text in its field. The letter on show is kept off every byte of the row, so each
byte is one miss: a commit judged twice, or a Return or Escape judged as its control byte, shows
in the count of misses. A typed key after each row shows that nothing more came of it."""

import unittest

import field_events
from commit_orders import rows
from page_driver import PageTest

# A key typed after each row, with Q kept off show: one miss.
CONTROL = {"avoid": "Q", "events": [{"type": "beforeinput", "inputType": "insertText", "data": "q"}]}


def letters_of(hex_bytes):
    """The letters on show that a byte of the row would hit (either case of an ASCII letter)."""
    return "".join(chr(b).upper() for b in bytes.fromhex(hex_bytes) if chr(b).isascii() and chr(b).isalpha())


def counts_of(lines):
    """Hits and misses, as the lines show them."""
    return tuple(int("".join(filter(str.isdigit, line)) or 0) for line in lines[1:3])


class CommitOrdersTest(PageTest):
    def setUp(self):
        super().setUp()
        self.start()

    def test_every_row_judges_its_bytes_once_and_nothing_for_its_closing_key(self):
        print(f"{'engine':<9} {'case':<18} {'bytes':<12} (hits, misses)", flush=True)
        for row in rows():
            with self.subTest(f"{row['engine']}: {row['case']}"):
                [replayed] = field_events.replay(self.browser, [dict(row, avoid=letters_of(row["bytes"]))])
                [control] = field_events.replay(self.browser, [CONTROL])
                judged = tuple(a - b for a, b in zip(counts_of(replayed["after"]), counts_of(replayed["before"])))
                print(f"{row['engine']:<9} {row['case']:<18} {row['bytes']:<12} {judged}", flush=True)
                self.assertEqual(judged, (0, len(bytes.fromhex(row["bytes"]))), "each committed byte one miss")
                self.assertEqual(replayed["field"], "", "text left in the typing field")
                self.assertEqual(counts_of(control["before"]), counts_of(replayed["after"]),
                                 "counts changed after the row had ended")
                self.assertEqual(counts_of(control["after"]), (counts_of(control["before"])[0],
                                                               counts_of(control["before"])[1] + 1),
                                 "the key typed after the row, one miss")
