#include "KeyboardRules.h"

#include "QtCp932.h"

#include <algorithm>

namespace ui {
namespace {

// Qt's names of the keys the rule names; the control keys' bytes are the shell's, whatever text
// the platform gives (X, Wayland and the offscreen platform differ).
shell::NamedKey namedKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return shell::NamedKey::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return shell::NamedKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return shell::NamedKey::Return;
    case Qt::Key_Escape:
        return shell::NamedKey::Escape;
    case Qt::Key_Delete:
        return shell::NamedKey::Delete;
    case Qt::Key_F10:
        return shell::NamedKey::F10;
    case Qt::Key_Alt:
        return shell::NamedKey::Alt;
    default:
        return shell::NamedKey::None;
    }
}

} // namespace

shell::KeyPress keyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                         bool menuMode, bool mouseButtonHeld) {
    const Qt::KeyboardModifiers named = Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier;
    return {
        .key = namedKey(key),
        .letter = key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char>('A' + (key - Qt::Key_A))
                                                       : '\0',
        .text = cp932::fromQString(text),
        .alt = modifiers.testFlag(Qt::AltModifier),
        .control = modifiers.testFlag(Qt::ControlModifier),
        .shift = modifiers.testFlag(Qt::ShiftModifier),
        .otherModifier = (modifiers & ~named) != Qt::NoModifier,
        .menuMode = menuMode,
        .mouseButtonHeld = mouseButtonHeld,
        // A held key's repeats may come compressed into one event, a character of text for each.
        .presses = static_cast<std::size_t>(std::max<qsizetype>(1, text.size())),
    };
}

} // namespace ui
