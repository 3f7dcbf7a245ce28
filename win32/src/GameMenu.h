#pragma once

#include "GameWindow.h"

#include <windows.h>

namespace win32 {

enum class Command : UINT { Start = 100, Abort, Exit, About };

// The main menu: Game (Start, Abort, a separator, Exit) and Help (Version information). Only the
// visible items are in the Game menu, so a hidden item cannot be chosen.
class GameMenu {
public:
    GameMenu();

    // The menu bar; the window it is given to destroys it.
    HMENU bar() const { return bar_; }
    void setVisible(game::MenuItem item, bool visible);

private:
    void rebuildGameMenu();

    HMENU bar_;
    HMENU gameMenu_;
    bool startShown_ = true;
    bool abortShown_ = false;
};

} // namespace win32
