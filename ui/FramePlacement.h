#pragma once

class QWidget;

namespace ui {

// Asks an X11 window manager what frame it will give a top-level window that is not yet shown,
// creating the window's native window for it. Asked well before the window is shown, the answer
// is there by then; nothing happens on other platforms.
void askForTheFrame(QWidget& window);

// Moves a top-level window that is about to be shown so that its outer frame, the window
// manager's title bar and borders included, is centred on its screen, each coordinate at least
// 0. Under X11 it takes the frame from the answer to askForTheFrame (waiting for it if need be),
// so the window appears in its place at once. Where the display server places windows itself
// (Wayland), the move has no effect.
void centreFrameOnScreen(QWidget& window);

} // namespace ui
