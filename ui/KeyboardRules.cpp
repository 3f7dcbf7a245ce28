#include "KeyboardRules.h"

#include "ControlKeys.h"
#include "QtCp932.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ui {
namespace {

// The control keys by Qt's names; their bytes are the shell's, whatever text the platform gives
// (X, Wayland and the offscreen platform differ).
std::optional<shell::ControlKey> controlKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return shell::ControlKey::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return shell::ControlKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return shell::ControlKey::Return;
    case Qt::Key_Escape:
        return shell::ControlKey::Escape;
    default:
        return std::nullopt;
    }
}

// The bytes of a control key or of Ctrl with a letter (none for Tab as a dialog key); nothing for
// any other key, whose text is judged instead. A held key's repeats may come compressed into one
// event with a character of text for each.
std::optional<std::string> controlBytes(const Keystroke& keystroke) {
    const auto presses = static_cast<std::size_t>(std::max<qsizetype>(1, keystroke.text.size()));
    const auto asBytes = [presses](std::optional<char> byte) {
        return byte ? std::string(presses, *byte) : std::string();
    };
    if (const auto key = controlKey(keystroke.key)) {
        return asBytes(shell::controlKeyByte(*key, keystroke.mouseButtonHeld));
    }
    if (keystroke.modifiers.testFlag(Qt::ControlModifier) && keystroke.key >= Qt::Key_A &&
        keystroke.key <= Qt::Key_Z) {
        return asBytes(
            shell::controlLetterByte(static_cast<char>('A' + (keystroke.key - Qt::Key_A))));
    }
    return std::nullopt;
}

} // namespace

KeyOutcome keyOutcome(const Keystroke& keystroke) {
    using Action = KeyOutcome::Action;
    const int key = keystroke.key;
    // A Windows window sends Delete no character; X gives it the text 0x7F.
    if (keystroke.menuMode || key == Qt::Key_Delete ||
        keystroke.modifiers.testFlag(Qt::AltModifier)) {
        return {};
    }
    if (key == Qt::Key_F10 && keystroke.modifiers == Qt::NoModifier) {
        return {Action::EnterMenuMode, {}};
    }
    const auto control = controlBytes(keystroke);
    std::string bytes = control ? *control : cp932::fromQString(keystroke.text);
    if (bytes.empty()) {
        return {};
    }
    return {Action::Judge, std::move(bytes)};
}

} // namespace ui
