/*
 * Sorts a key press through a chain of early returns whose order is the rule: menu mode, Alt and
 * its combinations, Delete, F10, control keys, Ctrl with a letter, and last the plain text. An
 * earlier test wins, so Alt with Return never reaches the control keys.
 */
#include "KeyRule.h"

#include "ControlKeys.h"

#include <optional>

namespace shell {
namespace {

std::optional<ControlKey> controlKey(NamedKey key) {
    switch (key) {
    case NamedKey::Backspace:
        return ControlKey::Backspace;
    case NamedKey::Tab:
        return ControlKey::Tab;
    case NamedKey::Return:
        return ControlKey::Return;
    case NamedKey::Escape:
        return ControlKey::Escape;
    default:
        return std::nullopt;
    }
}

KeyOutcome judged(std::string bytes, bool consumed) {
    // An empty result still carries `consumed`: Tab with no mouse button held judges nothing, yet
    // stays the window's key.
    if (bytes.empty()) {
        return {KeyOutcome::Action::Nothing, {}, consumed};
    }
    return {KeyOutcome::Action::Judge, std::move(bytes), consumed};
}

} // namespace

KeyOutcome keyOutcome(const KeyPress& press) {
    using Action = KeyOutcome::Action;
    if (press.menuMode) {
        return {};
    }
    if (press.key == NamedKey::Alt) {
        return {Action::EnterMenuModeOnRelease, {}, true};
    }
    if (press.alt) {
        return {};
    }
    if (press.key == NamedKey::Delete) {
        return {Action::Nothing, {}, true};
    }
    if (press.key == NamedKey::F10) {
        const bool plain = !press.control && !press.shift && !press.otherModifier;
        return plain ? KeyOutcome{Action::EnterMenuMode, {}, true} : KeyOutcome{};
    }
    const auto repeated = [&press](std::optional<char> byte) {
        // Backspace with presses at 3 gives three backspace bytes; no byte gives an empty string,
        // which judged() turns into Nothing.
        return byte ? std::string(press.presses, *byte) : std::string();
    };
    if (const auto control = controlKey(press.key)) {
        return judged(repeated(controlKeyByte(*control, press.mouseButtonHeld)), true);
    }
    if (press.control && press.letter != 0) {
        if (const auto byte = controlLetterByte(press.letter)) {
            return judged(repeated(byte), true);
        }
    }
    return judged(press.text, false);
}

} // namespace shell
