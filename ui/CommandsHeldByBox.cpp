#include "CommandsHeldByBox.h"

#include <QApplication>

#include <set>

namespace ui {
namespace {

// Commands held by the boxes open now; a box on top of another leaves the lower box's alone.
std::set<const QAction*>& heldByAnyBox() {
    static std::set<const QAction*> held;
    return held;
}

bool belongsTo(const QObject& part, const QObject& whole) {
    for (const QObject* object = &part; object != nullptr; object = object->parent()) {
        if (object == &whole) {
            return true;
        }
    }
    return false;
}

} // namespace

CommandsHeldByBox::CommandsHeldByBox(const QWidget& box) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &box || !window->isVisible()) {
            continue;
        }
        for (QAction* command : window->findChildren<QAction*>()) {
            // A hidden command reads as disabled whatever its own setting; it is held too, or it
            // would come back enabled if shown while the box is open.
            const bool available = command->isEnabled() || !command->isVisible();
            if (available && !belongsTo(*command, box) && heldByAnyBox().insert(command).second) {
                command->setEnabled(false);
                held_.emplace_back(command, command);
            }
        }
    }
}

CommandsHeldByBox::~CommandsHeldByBox() {
    for (const auto& [address, command] : held_) {
        heldByAnyBox().erase(address);
        if (command != nullptr) {
            command->setEnabled(true);
        }
    }
}

} // namespace ui
