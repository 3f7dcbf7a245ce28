#pragma once

#include <optional>

namespace shell {

// The keys that type no text but reach a Windows window as characters.
enum class ControlKey { Backspace, Tab, Return, Escape };

// The character byte a control key delivers to the window. Tab is the window's dialog key and
// delivers nothing, except while a mouse button is held in the window, when that handling is
// bypassed.
constexpr std::optional<char> controlKeyByte(ControlKey key, bool mouseButtonHeld) {
    switch (key) {
    case ControlKey::Backspace:
        return '\b';
    case ControlKey::Tab:
        return mouseButtonHeld ? std::optional<char>('\t') : std::nullopt;
    case ControlKey::Return:
        return '\r';
    case ControlKey::Escape:
        return '\x1b';
    }
    return std::nullopt;
}

// Ctrl with a letter delivers that letter's control character, 1 to 26, in either case; Ctrl
// with anything else delivers nothing of its own.
constexpr std::optional<char> controlLetterByte(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return static_cast<char>(letter - 'a' + 1);
    }
    if (letter >= 'A' && letter <= 'Z') {
        return static_cast<char>(letter - 'A' + 1);
    }
    return std::nullopt;
}

} // namespace shell
