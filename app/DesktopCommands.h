#pragma once

#include "ShellCommands.h"

namespace app {

// Exit ends the process at once with status 0 and no clean-up; About shows the version box.
ui::ShellCommands desktopCommands();

} // namespace app
