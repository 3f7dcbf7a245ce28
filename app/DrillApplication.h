#pragma once

#include <QApplication>

namespace app {

// The application object. A failure that escapes an event handler is shown in the error
// display, and the event loop goes on.
class DrillApplication : public QApplication {
public:
    DrillApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace app
