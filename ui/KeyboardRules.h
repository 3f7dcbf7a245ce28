#pragma once

#include "KeyRule.h"

#include <QString>
#include <Qt>

namespace ui {

// A Qt key press or an input method's commit (Qt::Key_unknown, with its text) described for the
// shell's keyboard rule, shell::keyOutcome, which decides what it does.
shell::KeyPress keyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                         bool menuMode, bool mouseButtonHeld);

} // namespace ui
