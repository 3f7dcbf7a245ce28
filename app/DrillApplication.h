#pragma once

#include <QApplication>

namespace app {

// The application title from the executable's path, lower-cased by Qt's case mapping.
QString applicationTitle(const QString& executablePath);

// The application object. A failure that escapes an event handler is shown in the error
// display, and the event loop goes on: the last resort, as the window shows the failures of its
// commands and its timer itself.
class DrillApplication : public QApplication {
public:
    DrillApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace app
