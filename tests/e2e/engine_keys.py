"""Keys typed through mozc and what the drill must count of them, as the desktop's and the page's
input-method tests both tell it."""

from dataclasses import dataclass

# Abort chosen from the keyboard in menu mode (the first item of the Game menu during a game),
# which brings the lines back to idle.
ABORTED = "Abort chosen"

# A key whose count shows that every key before it has been dealt with: Space on an empty
# composition commits an ideographic space (81 40, two misses); with the engine off, a miss.
SETTLE_ON = (["space"], (0, 2))
SETTLE_OFF = (["q"], (0, 1))


@dataclass
class KeysCase:
    name: str
    engine_on: bool
    # The keys as xdotool names them, from the letter on show.
    keys: object
    expected: object  # hits and misses, or ABORTED
