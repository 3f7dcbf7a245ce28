#pragma once

#include <string>
#include <string_view>

namespace web {

// What a keydown that the browser turns into no text does: the control keys a Windows window
// receives as characters are judged as those bytes, Tab only while a mouse button is held (it is
// a dialog key otherwise), Delete types nothing. `consumed` keys keep the browser's own action
// (focus moves, deletion) from happening.
struct KeyDownOutcome {
    bool consumed = false;
    std::string bytes;

    bool operator==(const KeyDownOutcome&) const = default;
};

// `key` is the DOM's KeyboardEvent.key; Alt combinations and F10 belong to the menu bar and are
// never asked about.
KeyDownOutcome keyDownOutcome(std::string_view key, bool control, bool mouseButtonHeld);

} // namespace web
