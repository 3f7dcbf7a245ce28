#pragma once

#include <QString>
#include <Qt>

#include <string>

namespace ui {

// A keystroke or an input method's commit as the window receives it.
struct Keystroke {
    int key = Qt::Key_unknown; // Qt::Key_unknown for a commit
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool menuMode = false;        // the menu bar holds the keyboard
    bool mouseButtonHeld = false; // a mouse button is down in the window
};

// What the window does with a keystroke: nothing, enter menu mode, or hand these code page 932
// bytes to the game one by one.
struct KeyOutcome {
    enum class Action { Ignore, EnterMenuMode, Judge };
    Action action = Action::Ignore;
    std::string bytes;

    bool operator==(const KeyOutcome&) const = default;
};

// The window's keyboard rules, in one place: menu mode keeps every key; Tab is a dialog key
// unless a mouse button is held; Alt combinations and F10 belong to the menu bar; Delete and
// keys without text type nothing; everything else is judged as the bytes its text encodes to.
KeyOutcome keyOutcome(const Keystroke& keystroke);

} // namespace ui
