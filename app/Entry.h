#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace app {

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Runs the program: the application object, the main window from `createWindow`, the event loop.
// Returns 0 once the window has closed, and 1 after a failure during start-up, which is shown on
// standard error and in the error display.
int run(int& argc, char** argv, const WindowFactory& createWindow);

} // namespace app
