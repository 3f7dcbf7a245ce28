// Prints the caption of every menu of the window and of every item in them, hidden ones too, one a
// line in UTF-8: what the manual page and the README must explain to a player.
#include "TForm1.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

namespace {

void print(const QAction& action) {
    if (!action.isSeparator()) {
        std::puts(action.text().toUtf8().constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const TForm1 window(ui::ShellCommands{[] {}, [](game::GameWindow&) {}});
    const QMenuBar* menuBar = window.menuBar();
    for (const QAction* menu : menuBar->actions()) {
        print(*menu);
        for (const QAction* item : menu->menu()->actions()) {
            print(*item);
        }
    }
}
