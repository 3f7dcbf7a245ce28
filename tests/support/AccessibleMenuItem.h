#pragma once

#include <QAccessible>
#include <QAction>
#include <QMenu>

// The item a screen reader finds for a menu command: the child of the command's menu that bears
// its caption. Null when the command is in no menu.
inline QAccessibleInterface* accessibleMenuItem(const QAction& command) {
    for (QObject* owner : command.associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (menu == nullptr) {
            continue;
        }
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        for (int index = 0; index < items->childCount(); ++index) {
            QAccessibleInterface* item = items->child(index);
            if (item->text(QAccessible::Name) == command.text()) {
                return item;
            }
        }
    }
    return nullptr;
}

// Presses the command's item as a screen reader or a switch device does.
inline void pressLikeAScreenReader(const QAction& command) {
    accessibleMenuItem(command)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}
