#include "TitleBarFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

// Qt's own title bar: the title's size, and the room its minimise, maximise and close buttons
// take from the right edge: three 18-pixel buttons 5 apart, 8 from the edge, and 5 before them.
constexpr int titlePixelSize = 14;
constexpr int buttonRoom = 3 * 18 + 2 * 5 + 8 + 5;

bool drawsOwnTitleBar(const QWidget& window) {
    // On Wayland the only frame is the one Qt draws; on X11 the frame margins are the window
    // manager's.
    const QWindow* handle = window.windowHandle();
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           handle != nullptr && handle->frameMargins().top() > 0;
}

} // namespace

int titleBarWidth(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(titlePixelSize);
    // Centred, the title keeps the buttons' room free on the left as well.
    return QFontMetrics(font).horizontalAdvance(title) + 2 * buttonRoom;
}

void fitTitleBar(QWidget& window) {
    const int missing = titleBarWidth(window.windowTitle()) - window.width();
    if (missing <= 0) {
        return;
    }
    if (qobject_cast<QMessageBox*>(&window) != nullptr) {
        // A message box fixes its own size from its contents whenever its layout changes, but it
        // keeps wider margins, which also centre the contents in the width the title needs.
        QMargins margins = window.contentsMargins();
        margins.setLeft(margins.left() + missing / 2);
        margins.setRight(margins.right() + missing - missing / 2);
        window.setContentsMargins(margins);
    } else {
        window.setMinimumWidth(window.width() + missing);
    }
}

bool TitleBarFit::eventFilter(QObject* watched, QEvent* event) {
    // ShowToParent comes once the window has sized itself for showing (a message box does so
    // in its show event) and the platform has decided on the frame, before the first frame is
    // drawn.
    if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (widget.isWindow() && drawsOwnTitleBar(widget)) {
            fitTitleBar(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
