#include "Entry.h"

#include "DrillApplication.h"
#include "ErrorDisplay.h"
#include "QtCp932.h"

#include <cstdio>
#include <exception>
#include <optional>

namespace app {

int run(int& argc, char** argv, const WindowFactory& createWindow) {
    std::optional<DrillApplication> application;
    try {
        application.emplace(argc, argv);
        const std::unique_ptr<QWidget> window = createWindow();
        window->show();
        application->exec();
        return 0;
    } catch (const std::exception& failure) {
        std::fputs(cp932::toQString(failure.what()).toLocal8Bit().append('\n').constData(), stderr);
        if (application) {
            showError(failure.what());
        }
        return 1;
    }
}

} // namespace app
