/*
 * Completes the message while it is still code page 932 bytes, then blocks until the box closes.
 */
#include "ErrorDisplay.h"

#include "ErrorText.h"
#include "ModalBox.h"
#include "QtCp932.h"

#include <QCoreApplication>

namespace ui {

void showError(std::string_view message) {
    showModalBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                 cp932::toQString(shell::errorText(message)));
}

} // namespace ui
