#include "WindowLook.h"

#include "FontSubstitutes.h"
#include "QtCp932.h"

#include <QApplication>
#include <QMenuBar>
#include <QPalette>

namespace ui {
namespace {

// Pixels at the design density of 96 dpi, in points.
constexpr double pointsPerDesignPixel = 72.0 / 96.0;

} // namespace

QFont designFont(std::string_view face, int characterHeight) {
    QFont font(cp932::toQString(face));
    font.setPointSizeF(characterHeight * pointsPerDesignPixel);
    font.setBold(true);
    return withInstalledFace(font);
}

void drawDesktopTextInWindowFace(const QWidget& window, QMenuBar& menuBar) {
    QFont desktopFont = QApplication::font();
    desktopFont.setFamily(window.font().family());
    QApplication::setFont(desktopFont);
    // The menu bar draws in the desktop's menu font, as menus do; a font set on a child takes
    // whatever it leaves unset from the window, so every property is marked as set.
    QFont menuFont = QApplication::font(&menuBar);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar.setFont(menuFont);
}

void paintInButtonFace(QWidget& window) {
    QPalette look = window.palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    window.setPalette(look);
}

} // namespace ui
