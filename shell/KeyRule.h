#pragma once

#include <cstddef>
#include <string>

namespace shell {

// The keys the rule treats by name; any other is None, judged by its text.
enum class NamedKey { None, Backspace, Tab, Return, Escape, Delete, F10, Alt };

// A key pressed in the window, as a front end describes it.
struct KeyPress {
    NamedKey key = NamedKey::None;
    char letter = 0;    // the key's letter A-Z (either case), for Ctrl with it; 0 for other keys
    std::string text{}; // the code page 932 bytes the key carries; none where text comes apart
    bool alt = false;
    bool control = false;
    bool shift = false;
    bool otherModifier = false;   // any other modifier (Meta, the keypad's)
    bool menuMode = false;        // the menu bar holds the keyboard
    bool mouseButtonHeld = false; // a mouse button is down in the window
    std::size_t presses = 1;      // a held key's repeats, when they come as one event
};

// What a key does in the window: nothing, menu mode now (F10) or once the key is released alone
// (Alt), or these bytes judged one by one. `consumed`: the key is the window's, and whatever the
// platform would do with it (move the focus, delete) does not happen.
struct KeyOutcome {
    enum class Action { Nothing, EnterMenuMode, EnterMenuModeOnRelease, Judge };
    Action action = Action::Nothing;
    std::string bytes{};
    bool consumed = false;

    bool operator==(const KeyOutcome&) const = default;
};

// The window's keyboard rule, in one place for every front end: menu mode keeps every key; Alt
// and its combinations, and F10, belong to the menu bar; Delete types nothing (a Windows window
// receives no character for it); the control keys and Ctrl with a letter deliver the bytes a
// Windows window receives, Tab only while a mouse button is held (it is a dialog key otherwise);
// any other key is judged as the bytes of its text.
KeyOutcome keyOutcome(const KeyPress& press);

} // namespace shell
