#pragma once

#include "GameWindow.h"

#include <functional>

namespace ui {

// The two menu commands that belong to the program rather than to the game.
struct ShellCommands {
    std::function<void()> exit;
    std::function<void(game::GameWindow& window)> about;
};

} // namespace ui
