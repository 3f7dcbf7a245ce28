#include "ModalBox.h"

#include "CommandsHeldByBox.h"
#include "FittedMessageBox.h"

#include <QApplication>
#include <QPointer>

namespace ui {

void showModalBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QWidget* parent) {
    FittedMessageBox box(icon, title, text, parent);
    box.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    {
        const CommandsHeldByBox commandsHeld(box);
        box.exec();
    }
    // Typing goes on where it was, whether or not a window manager hands the focus back.
    if (previouslyActive != nullptr) {
        previouslyActive->activateWindow();
    }
}

} // namespace ui
