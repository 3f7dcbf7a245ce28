#include "DrillApplication.h"

#include "ApplicationTitle.h"
#include "ErrorDisplay.h"
#include "TitleBarFit.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <exception>

namespace app {
namespace {

// The icon in every size the package installs, found from the program's own folder. Asking the
// icon theme for it finds the same files, but only after reading the whole theme's index, which
// took longer than the rest of the program's own start-up: the theme is asked only by a copy of
// the program that has no icon installed beside it.
QIcon installedIcon() {
    const QDir sizes(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/" MOJIPON_INSTALLED_ICON_THEME));
    QIcon icon;
    for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = sizes.filePath(size + QStringLiteral("/apps/" MOJIPON_APP_ID ".png"));
        if (QFileInfo::exists(file)) {
            icon.addFile(file);
        }
    }
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral(MOJIPON_APP_ID)) : icon;
}

} // namespace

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
    installEventFilter(new ui::TitleBarFit(this));
}

void DrillApplication::showIcon() {
    setWindowIcon(installedIcon());
}

bool DrillApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ui::showError(failure.what());
        return false;
    }
}

} // namespace app
