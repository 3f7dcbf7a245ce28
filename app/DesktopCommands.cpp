#include "DesktopCommands.h"

#include "AboutText.h"

#include <cstdlib>

namespace app {

ui::ShellCommands desktopCommands() {
    return {
        // Nothing is stored, so nothing is lost by skipping the orderly shutdown.
        .exit = [] { std::_Exit(0); },
        .about =
            [](game::GameWindow& window) {
                window.showMessage(shell::aboutText(), shell::aboutTitle);
            },
    };
}

} // namespace app
