#pragma once

#include <QMessageBox>

// The program's message boxes, the game's and the shell's alike: modal to the whole application,
// a single OK button, returning once the player has closed it, with the keyboard handed back to
// the window that had it.
namespace ui {

void showModalBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QWidget* parent = nullptr);

} // namespace ui
