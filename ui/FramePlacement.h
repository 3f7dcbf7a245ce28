#pragma once

class QWidget;

namespace ui {

// Moves a top-level window that is about to be shown so that its outer frame, the window
// manager's title bar and borders included, is centred on its screen, each coordinate at least
// 0. Under X11 the window manager is asked beforehand what frame it will give the window, so the
// window appears in its place at once. Where the display server places windows itself
// (Wayland), the move has no effect.
void centreFrameOnScreen(QWidget& window);

} // namespace ui
