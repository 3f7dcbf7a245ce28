#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace ui {

// While a box is open the commands of the program's other windows are disabled: modality keeps
// the mouse and the keyboard away from those windows, but not an accessibility client's press or
// a direct trigger, and a screen reader reads their menus as disabled. What one box disabled it
// enables again when it closes, so boxes opened on top of each other unwind in order and the
// commands come back with the last one.
class CommandsHeldByBox {
public:
    explicit CommandsHeldByBox(const QWidget& box);
    ~CommandsHeldByBox();

    CommandsHeldByBox(const CommandsHeldByBox&) = delete;
    CommandsHeldByBox& operator=(const CommandsHeldByBox&) = delete;

private:
    std::vector<std::pair<const QAction*, QPointer<QAction>>> held_;
};

} // namespace ui
