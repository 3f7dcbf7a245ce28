#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace app {

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Runs the program: the application object, the main window from `createWindow`, the event loop.
// The arguments are not read; only the program's name goes on to the toolkit. Returns 0 once the
// window has closed or the session has ended, and 1 after a failure during start-up, which is shown
// on standard error and in the error display.
int run(int& argc, char** argv, const WindowFactory& createWindow);

} // namespace app
