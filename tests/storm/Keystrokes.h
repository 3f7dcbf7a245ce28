#pragma once

#include "TypedText.h"

#include <QWindow>

#include <random>

// One key as a keyboard sends it, with what the drill must make of it.
struct Keystroke {
    int code;
    Qt::KeyboardModifiers modifiers;
    TypedText typed;
    // The window hands the key's text to the game; Tab, Delete and Alt combinations it keeps.
    bool reachesGame;
};

// Deals random keys of the kinds a keyboard sends.
class RandomKeys {
public:
    RandomKeys(std::mt19937& random, RandomText& texts) : random_(random), texts_(texts) {}

    // Any key but F10 and Alt alone, which enter menu mode.
    Keystroke any();
    // A key that only types: letters and other characters, with Shift at most. Sent to an open
    // menu or a box it selects, activates and closes nothing.
    Keystroke character();
    // A key that moves around the menu bar and its menus without choosing an item.
    Keystroke menuNavigation();

private:
    int between(int low, int high);

    std::mt19937& random_;
    RandomText& texts_;
};

// Keys enter through the toolkit's window-system entry, the way the platform plugin hands over a
// real keyboard's, so focus, open menus and modal boxes route them as they route real keys.
void press(QWindow* window, const Keystroke& key, bool autoRepeat = false);
void release(QWindow* window, const Keystroke& key, bool autoRepeat = false);
void click(QWindow* window, const Keystroke& key);

Keystroke f10();
Keystroke alt();
Keystroke escape();
