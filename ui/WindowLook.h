#pragma once

#include <QFont>

#include <string_view>

class QMenuBar;
class QWidget;

namespace ui {

// A bold face of the given character height in pixels at 96 dpi, as points so that it scales with
// the screen's density; where the named face is missing, an installed stand-in takes its place.
QFont designFont(std::string_view face, int characterHeight);

// The desktop's font, which the menus and message boxes use, keeps its size and weight but draws
// in `window`'s face: its own face has no Japanese, and the one it would fall back on is a second
// font file to open at start-up and to keep in memory.
void drawDesktopTextInWindowFace(const QWidget& window, QMenuBar& menuBar);

// The window's colour is the desktop's button face.
void paintInButtonFace(QWidget& window);

} // namespace ui
