"""A game played by keys: hits, misses, keys that never reach the game, Abort, a new game, Exit."""

import unittest

from wine_desktop import (GAME_EXIT, GAME_FIRST_ITEM, GAME_FIRST_ITEM_BY_ALT, IDLE_LINES, Drill)

# Each is judged as one byte that differs from the Y on show.
MISSES = ["x", "1", "space", "Return", "BackSpace", "Escape", "ctrl+i", "KP_Add", "shift+2"]


def lines(letter, hits, misses):
    return [letter, f"正解数：{hits}", f"まちがえた数：{misses}", None]


class PlayTest(unittest.TestCase):
    def test_game_by_keys(self):
        with Drill() as drill:
            drill.wait_for_lines(IDLE_LINES)
            drill.keys(*GAME_FIRST_ITEM)
            started = drill.wait_for_lines(lines("I", 0, 0))
            self.assertEqual(started[3], "のこり時間：60秒")
            narrow = drill.places()[0]

            drill.keys("i")
            drill.wait_for_lines(lines("Y", 1, 0))

            for count, key in enumerate(MISSES, start=1):
                with self.subTest(key=key):
                    drill.keys(key)
                    drill.wait_for_lines(lines("Y", 1, count))
            misses = len(MISSES)

            # Tab and Delete reach nothing: the miss typed after them is the only one counted.
            drill.keys("Tab", "shift+Tab", "Delete", "z")
            drill.wait_for_lines(lines("Y", 1, misses + 1))
            # While a mouse button is held down in the window, Tab arrives as 9: a miss.
            drill.keys_with_button_held("Tab")
            drill.wait_for_lines(lines("Y", 1, misses + 2))
            misses += 1
            # Alt with a letter, and letters in menu mode, drive the menu and count nothing.
            drill.keys("alt+y", "z")
            drill.wait_for_lines(lines("Y", 1, misses + 2))
            drill.keys("F10", "y", "Escape", "z")
            drill.wait_for_lines(lines("Y", 1, misses + 3))

            # Ｚ is 82 79: its lead byte is a miss, its trail byte a lower-case y, a hit.
            drill.type("Ｚ")
            drill.wait_for_lines(lines("O", 2, misses + 4))
            drill.keys("shift+o")
            drill.wait_for_lines(lines("U", 3, misses + 4))
            # A character with no form in code page 932 is judged as one "?".
            drill.type("é")
            drill.wait_for_lines(lines("U", 3, misses + 5))

            # During a game the Game menu's first item is Abort.
            drill.keys(*GAME_FIRST_ITEM_BY_ALT)
            drill.wait_for_lines(IDLE_LINES)
            # A new game starts from zero, with the next letter of the sequence.
            drill.keys(*GAME_FIRST_ITEM)
            drill.wait_for_lines(lines("W", 0, 0))
            # The letter's line fits each letter, its left and top edges fixed.
            wide = drill.places()[0]
            self.assertEqual((narrow[:2], wide[:2]), ((152, 0), (152, 0)))
            self.assertLess(narrow[2], wide[2])

            drill.keys(*GAME_EXIT)
            self.assertEqual(drill.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
