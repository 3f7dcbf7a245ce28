#include "TForm1.h"

#include "Announcer.h"
#include "FontSubstitutes.h"
#include "QtCp932.h"
#include "Texts.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <stdexcept>
#include <utility>

namespace {

// The frame a Windows desktop draws around the client area, used to centre the window.
constexpr QSize designFrame(244, 128);

} // namespace

TForm1::TForm1(ui::ShellCommands commands, QWidget* parent)
    : QMainWindow(parent), commands_(std::move(commands)) {
    setupUi(this);
    setFont(ui::withInstalledFace(font()));
    Label1->setFont(ui::withInstalledFace(Label1->font()));
    // The desktop's font, used by the menu and the message boxes, keeps its size and weight but
    // draws in the window's face: its own face has no Japanese, and the one it falls back on
    // would be a second font file to open at start-up and to keep in memory.
    QFont desktopFont = QApplication::font();
    desktopFont.setFamily(font().family());
    QApplication::setFont(desktopFont);

    // The separator has no name in the form; the window's parts are all found by name.
    for (QAction* action : K1->actions()) {
        if (action->isSeparator()) {
            N1 = action;
            N1->setObjectName(QStringLiteral("N1"));
        }
    }
    // The menu bar draws in the desktop's menu font, as menus do; a font set on a child takes
    // whatever it leaves unset from the window, so every property is marked as set.
    QFont menuFont = QApplication::font(MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    MainMenu1->setFont(menuFont);

    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    setPalette(look);
    for (const auto which :
         {game::Label::Label1, game::Label::Label2, game::Label::Label3, game::Label::Label4}) {
        QLabel* line = label(which);
        line->setAutoFillBackground(true);
        captions_[static_cast<std::size_t>(which)] = cp932::fromQString(line->text());
    }

    announcer_ = new ui::Announcer(centralWidget());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The coarse timer wanders by tens of milliseconds a tick; the minute must end on time.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // Commands run from the event loop, not inside whoever chose them: a command that opens a
    // modal box would otherwise hold an accessibility client waiting for its reply.
    connect(K2, &QAction::triggered, this, &TForm1::K2Click, Qt::QueuedConnection);
    connect(K3, &QAction::triggered, this, &TForm1::K3Click, Qt::QueuedConnection);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click, Qt::QueuedConnection);
    connect(M_Ver, &QAction::triggered, this, &TForm1::M_VerClick, Qt::QueuedConnection);

    setAttribute(Qt::WA_InputMethodEnabled);
    K1->installEventFilter(this);
    M_Help->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // No item has an accelerator, so no typed character chooses one; but an open menu takes a NUL
    // for the accelerator of every item without one, and chooses an item that is alone in its
    // menu.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QString(QChar(u'\0'))) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QLabel* TForm1::label(game::Label which) const {
    switch (which) {
    case game::Label::Label1:
        return Label1;
    case game::Label::Label2:
        return Label2;
    case game::Label::Label3:
        return Label3;
    case game::Label::Label4:
        return Label4;
    }
    return nullptr;
}

void TForm1::setCaption(game::Label which, std::string_view text) {
    std::string& shown = captions_[static_cast<std::size_t>(which)];
    if (shown == text) {
        return;
    }
    const std::string before = std::exchange(shown, std::string(text));
    QLabel* line = label(which);
    // setText tells a screen reader of the new name by itself; an event of our own on top would
    // have every letter and count heard twice.
    line->setText(cp932::toQString(text));
    line->adjustSize();
    announcer_->captionChanged(which, before, text, caption(game::Label::Label1));
}

std::string TForm1::caption(game::Label which) const {
    return captions_[static_cast<std::size_t>(which)];
}

void TForm1::setItemVisible(game::MenuItem item, bool visible) {
    (item == game::MenuItem::K2 ? K2 : K3)->setVisible(visible);
}

void TForm1::setTimerInterval(int milliseconds) {
    const int current = Timer1->isActive() ? Timer1->interval() : 0;
    if (milliseconds == current) {
        return;
    }
    Timer1->stop();
    if (milliseconds == 0) {
        return;
    }
    Timer1->start(milliseconds);
    if (!Timer1->isActive()) {
        throw std::runtime_error(std::string(game::texts::timerUnavailable));
    }
}

void TForm1::showMessage(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, cp932::toQString(title), cp932::toQString(text),
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
    // Typing goes on where it was, whether or not a window manager hands the focus back.
    if (previouslyActive != nullptr) {
        previouslyActive->activateWindow();
    }
}

void TForm1::K2Click() {
    game_.K2Click();
}

void TForm1::K3Click() {
    game_.K3Click();
}

void TForm1::Timer1Timer() {
    game_.Timer1Timer();
}

void TForm1::Exit1Click() {
    commands_.exit();
}

void TForm1::M_VerClick() {
    commands_.about(*this);
}

void TForm1::FormKeyPress(const QString& text) {
    for (const char byte : cp932::fromQString(text)) {
        game_.FormKeyPress(byte);
    }
}

bool TForm1::inMenuMode() const {
    // In menu mode the menu bar holds the focus, and keys it does not use fall through to here.
    return MainMenu1->hasFocus() || QApplication::activePopupWidget() != nullptr;
}

void TForm1::enterMenuMode() {
    // The menu bar enters its keyboard mode on an Alt press and release; F10 plays that.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
    QApplication::sendEvent(this, &release);
}

void TForm1::changeEvent(QEvent* event) {
    // Losing the keyboard to another window ends menu mode. The window would otherwise hand the
    // keyboard back to the menu bar, which then no longer drives the menu but still holds every
    // key away from the game.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && MainMenu1->hasFocus()) {
        setFocus();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::focusNextPrevChild(bool) {
    // Tab is a dialog key here even with nothing to move the focus to, except while a mouse
    // button is held, when it arrives as a character.
    return QGuiApplication::mouseButtons() == Qt::NoButton;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool tabAsDialogKey = (key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
                                QGuiApplication::mouseButtons() == Qt::NoButton;
    if (inMenuMode() || tabAsDialogKey || key == Qt::Key_Delete ||
        event->modifiers().testFlag(Qt::AltModifier)) {
        return;
    }
    if (key == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        enterMenuMode();
        return;
    }
    FormKeyPress(event->text());
}

void TForm1::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is typed; the pre-edit string is still being composed. Keys are kept
    // from the window while a box is open, but an input method commits to the focus object, which
    // stays the window until the box has been activated.
    if (!inMenuMode() && QApplication::activeModalWidget() == nullptr) {
        FormKeyPress(event->commitString());
    }
    event->accept();
}

QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // The candidate window opens at the letter being typed.
        return QRectF(Label1->geometry().translated(centralWidget()->pos()));
    default:
        return QMainWindow::inputMethodQuery(query);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        const QRect screenArea = screen()->geometry();
        move(std::max(0, (screenArea.width() - designFrame.width()) / 2),
             std::max(0, (screenArea.height() - designFrame.height()) / 2));
    }
    QMainWindow::showEvent(event);
}
