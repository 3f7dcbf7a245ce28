/*
 * Sorts a keydown into one of three outcomes: consumed with a byte to judge, consumed with
 * nothing, or left to the browser. Named keys are tried before Control combinations, and whatever
 * matches neither falls through to the default outcome.
 */
#include "KeyRules.h"

#include "ControlKeys.h"

#include <array>
#include <utility>

namespace web {
namespace {

// The control keys by their DOM names; their bytes are the shell's.
constexpr std::array<std::pair<std::string_view, shell::ControlKey>, 4> controlKeys{{
    {"Backspace", shell::ControlKey::Backspace},
    {"Tab", shell::ControlKey::Tab},
    {"Enter", shell::ControlKey::Return},
    {"Escape", shell::ControlKey::Escape},
}};

// Without a byte the key is still consumed, but the game gets nothing to judge.
KeyDownOutcome judged(std::optional<char> byte) {
    return {true, byte ? std::string(1, *byte) : std::string()};
}

} // namespace

KeyDownOutcome keyDownOutcome(std::string_view key, bool control, bool mouseButtonHeld) {
    if (key == "Delete") {
        return {true, {}};
    }
    for (const auto& [name, controlKey] : controlKeys) {
        if (key == name) {
            return judged(shell::controlKeyByte(controlKey, mouseButtonHeld));
        }
    }
    // The length test keeps names such as "Shift" out; a character without a control byte stays
    // with the browser.
    if (control && key.size() == 1) {
        if (const auto byte = shell::controlLetterByte(key.front())) {
            return judged(byte);
        }
    }
    return {};
}

} // namespace web
