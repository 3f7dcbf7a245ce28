#include "DrillApplication.h"

#include "ApplicationTitle.h"
#include "ErrorDisplay.h"
#include "TitleBarFit.h"

#include <QIcon>

#include <exception>

namespace app {

QString applicationTitle(const QString& executablePath) {
    const std::u16string path = executablePath.toStdU16String();
    return QString::fromStdU16String(
        shell::applicationTitle(std::u16string_view(path), [](std::u16string_view rest) {
            return QStringView(rest).toString().toLower().toStdU16String();
        }));
}

DrillApplication::DrillApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title names the program toward the desktop (WM_CLASS, the taskbar) and titles the
    // error display; the window keeps its own caption.
    setApplicationName(applicationTitle(applicationFilePath()));
    setDesktopFileName(QStringLiteral(MOJIPON_APP_ID));
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral(MOJIPON_APP_ID),
                         QIcon(applicationDirPath() + QStringLiteral("/" MOJIPON_INSTALLED_ICON))));
    installEventFilter(new ui::TitleBarFit(this));
}

bool DrillApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showError(failure.what());
        return false;
    }
}

} // namespace app
