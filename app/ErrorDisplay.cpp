/*
 * Shows a failure in a modal box, blocking in a nested event loop until it closes; a QApplication
 * must exist.
 */
#include "ErrorDisplay.h"

#include "ErrorText.h"
#include "QtCp932.h"

#include <QApplication>
#include <QMessageBox>

namespace app {

void showError(std::string_view message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    cp932::toQString(shell::errorText(message)), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace app
