#include "KeyboardRules.h"

#include "QtCp932.h"

namespace ui {

KeyOutcome keyOutcome(const Keystroke& keystroke) {
    using Action = KeyOutcome::Action;
    const int key = keystroke.key;
    const bool tabAsDialogKey =
        (key == Qt::Key_Tab || key == Qt::Key_Backtab) && !keystroke.mouseButtonHeld;
    // A Windows window sends Delete no character; X gives it the text 0x7F.
    if (keystroke.menuMode || tabAsDialogKey || key == Qt::Key_Delete ||
        keystroke.modifiers.testFlag(Qt::AltModifier)) {
        return {};
    }
    if (key == Qt::Key_F10 && keystroke.modifiers == Qt::NoModifier) {
        return {Action::EnterMenuMode, {}};
    }
    std::string bytes = cp932::fromQString(keystroke.text);
    if (bytes.empty()) {
        return {};
    }
    return {Action::Judge, std::move(bytes)};
}

} // namespace ui
