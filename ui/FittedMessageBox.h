#pragma once

#include <QMessageBox>

namespace ui {

// A message box that a window manager can frame in full: as wide as its title needs in a title
// bar as well as its text, with a close button as its only title-bar button, and, without an
// icon, as much room left of its text and button as right of them. Its lines are never broken
// where the screen is wide enough for them.
class FittedMessageBox : public QMessageBox {
public:
    FittedMessageBox(Icon icon, const QString& title, const QString& text,
                     QWidget* parent = nullptr);

private:
    void addPlainOk();
    void dropTheIconColumn();
    void keepLinesWhole();
    int widthTheTitleNeeds() const;
};

} // namespace ui
