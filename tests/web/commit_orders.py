"""The table of the orders in which each engine gives the typing field an input method's commit
(commit_orders.json): one row per engine per case, each the events the field was given from the
composition's first key to the key that closed it."""

import json
import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "commit_orders.json")
# What tells two events apart; the field's value is the page's own doing.
FIELDS = ("type", "key", "keyCode", "isComposing", "inputType", "data")


def rows():
    with open(TABLE, encoding="utf-8") as file:
        return json.load(file)["rows"]


def rows_of(engine):
    return {row["case"]: row for row in rows() if row["engine"] == engine}


def committing(events):
    """The events from the keydown of the key that closed the composition on, each by FIELDS."""
    ended = next(i for i, e in enumerate(events) if e["type"] == "compositionend")
    start = max(i for i, e in enumerate(events[:ended]) if e["type"] == "keydown")
    return [{name: e.get(name) for name in FIELDS} for e in events[start:]]
