#pragma once

#include <cstdint>

class QWidget;

namespace ui {

// Centres a top-level window's outer frame, the window manager's title bar and borders included,
// on its screen, each coordinate at least 0, so that the window appears in its place at once.
// Under X11 the window manager is asked what frame it will give the window when the placement is
// made, well before the window is shown, so that the answer is there by then. Where the display
// server places windows itself (Wayland), the move has no effect.
class FramePlacement {
public:
    // Asks, creating the window's native window for it.
    explicit FramePlacement(QWidget& window);

    // Moves the window, which is about to be shown, into its place (waiting for the answer if
    // it has not come yet).
    void centreOnScreen();

private:
    QWidget& window_;
    // The property the answer comes in; none when no answer will come.
    std::uint32_t extentsProperty_ = 0;
};

} // namespace ui
