#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

// Where a Wayland compositor offers no server-side decorations (weston, GNOME), Qt draws the
// title bar itself: the title in the application's face at 14 pixels, centred over the whole
// window and cut off where the buttons on the right begin, and the window is never widened for
// it. Where the compositor decorates the window, Qt asks it to, and nothing here applies.

// The narrowest window, in device-independent pixels, in whose own title bar `title` is whole.
int titleBarWidth(const QString& title);

// Widens `window` to titleBarWidth() of its title; a message box too, which sizes itself.
void fitTitleBar(QWidget& window);

// Fits the title bar of every window of the program as it is shown, wherever Qt draws it itself.
class TitleBarFit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
