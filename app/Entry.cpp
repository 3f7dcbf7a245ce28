#include "Entry.h"

#include "DrillApplication.h"
#include "ErrorDisplay.h"
#include "FirstFrame.h"
#include "FontConfigurationAside.h"
#include "QtCp932.h"
#include "SessionEndSignals.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <malloc.h>
#include <optional>

namespace app {
namespace {

QtMessageHandler platformHandler = nullptr;

// Qt ends a start-up it cannot complete (no display, no platform plugin) with a fatal message
// and an abort; this program ends that failure with status 1 like any other.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    platformHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::_Exit(1);
    }
}

} // namespace

int run(int& argc, char** argv, const WindowFactory& createWindow) {
    // The program reads no command line, the toolkit's own options neither: Qt is handed only the
    // program's name. The desktop's settings reach it through the environment.
    int ownArgc = argc > 0 ? 1 : 0;
    std::array<char*, 2> ownArgv{argc > 0 ? argv[0] : nullptr, nullptr};
    std::optional<DrillApplication> application;
    try {
        platformHandler = qInstallMessageHandler(exitOnFatal);
        {
            // Loading fontconfig's configuration is the longest step of the window's own
            // start-up: it runs while the toolkit connects to the display, and is over (the thread
            // joined) before the window asks for a face.
            const std::jthread fontConfiguration = loadFontConfigurationAside();
            application.emplace(ownArgc, ownArgv.data());
        }
        const SessionEndSignals sessionEnd;
        const std::unique_ptr<QWidget> window = createWindow();
        qInstallMessageHandler(platformHandler);
        window->show();
        ui::afterFirstFrame(*window, [&application] {
            application->showIcon();
            // What start-up read and let go of (the fonts' configuration files, the icon's files)
            // goes back to the system instead of staying with the idle program.
            malloc_trim(0);
        });
        application->exec();
        return 0;
    } catch (const std::exception& failure) {
        qInstallMessageHandler(platformHandler);
        std::fprintf(stderr, "%s\n", cp932::toQString(failure.what()).toLocal8Bit().constData());
        if (application) {
            application->showIcon();
            ui::showError(failure.what());
        }
        return 1;
    }
}

} // namespace app
