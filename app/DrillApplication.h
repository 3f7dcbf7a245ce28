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

    // Gives the program's windows their icon. Reading it and sending it in every size took about
    // 10 ms, and the first frame does not show it: it is given once that frame is drawn.
    void showIcon();

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace app
