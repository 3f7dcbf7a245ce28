#include "TForm1.h"

#include "Announcer.h"
#include "ErrorDisplay.h"
#include "KeyboardRules.h"
#include "ModalBox.h"
#include "QtCp932.h"
#include "Texts.h"
#include "WindowLayout.h"
#include "WindowLook.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <stdexcept>
#include <utility>

namespace {

// A Windows desktop's frame around the client area: 4 px at each side and a 19 px caption.
constexpr QSize windowsFrameBorder(8, 27);

QRect designRect(const shell::layout::Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace

TForm1::TForm1(ui::ShellCommands commands, QWidget* parent)
    : QMainWindow(parent), shell::DrillWindow(static_cast<shell::WindowView&>(*this)),
      commands_(std::move(commands)) {
    setupUi(this);
    // The window manager answers while the rest of the window is built.
    placement_.emplace(*this);
    applyLook();
    captionTheMenu();
    layOutTheLines();
    nameTheSeparator();
    createAnnouncer();
    createTimer();
    bindCommands();
    bindKeyboard();
}

void TForm1::applyLook() {
    namespace texts = shell::texts;
    setWindowTitle(cp932::toQString(texts::windowCaption));
    resize(QSize(shell::layout::frameWidth, shell::layout::frameHeight) - windowsFrameBorder);
    setFont(ui::designFont(texts::windowFontFace, shell::layout::windowFontHeight));
    Label1->setFont(ui::designFont(texts::letterFontFace, shell::layout::letterFontHeight));
    ui::drawDesktopTextInWindowFace(*this, *MainMenu1);
    ui::paintInButtonFace(*this);
}

void TForm1::captionTheMenu() {
    namespace texts = shell::texts;
    K1->setTitle(cp932::toQString(texts::gameMenu));
    K2->setText(cp932::toQString(texts::startItem));
    K3->setText(cp932::toQString(texts::abortItem));
    Exit1->setText(cp932::toQString(texts::exitItem));
    M_Help->setTitle(cp932::toQString(texts::helpMenu));
    M_Ver->setText(cp932::toQString(texts::versionItem));
}

void TForm1::layOutTheLines() {
    for (const game::Label which : game::labels) {
        const auto index = static_cast<std::size_t>(which);
        QLabel* line = label(which);
        line->setGeometry(designRect(shell::layout::labels[index]));
        line->setText(cp932::toQString(game::texts::idleCaption(which)));
        line->setAutoFillBackground(true);
        // From the top-left, so that the ink stays put when the label first sizes to its text.
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void TForm1::nameTheSeparator() {
    // The separator has no name in the form; the window's parts are all found by name.
    for (QAction* action : K1->actions()) {
        if (action->isSeparator()) {
            N1 = action;
            N1->setObjectName(QStringLiteral("N1"));
        }
    }
}

void TForm1::createAnnouncer() {
    announcer_ = new ui::Announcer(centralWidget());
}

void TForm1::createTimer() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The coarse timer wanders by tens of milliseconds a tick; the minute must end on time.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler(&TForm1::Timer1Timer); });
}

void TForm1::bindCommands() {
    // Commands run from the event loop, not inside whoever chose them: a command that opens a
    // modal box would otherwise hold an accessibility client waiting for its reply.
    // A command chosen just before a box opened arrives inside the box's loop, when no command
    // may run: it is dropped.
    const auto bind = [this](QAction* item, void (TForm1::*handler)()) {
        connect(
            item, &QAction::triggered, this,
            [this, handler] {
                if (QApplication::activeModalWidget() == nullptr) {
                    runHandler(handler);
                }
            },
            Qt::QueuedConnection);
    };
    bind(K2, &TForm1::K2Click);
    bind(K3, &TForm1::K3Click);
    bind(Exit1, &TForm1::Exit1Click);
    bind(M_Ver, &TForm1::M_VerClick);
}

void TForm1::runHandler(void (TForm1::*handler)()) {
    // Qt's signal and slot code is not made to be thrown through: a failure is shown here, where
    // the slot is entered, and the event loop goes on.
    try {
        (this->*handler)();
    } catch (const std::exception& failure) {
        ui::showError(failure.what());
    }
}

void TForm1::bindKeyboard() {
    composition_ = new ui::CompositionView(Label1);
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

void TForm1::drawCaption(game::Label which, std::string_view text) {
    QLabel* line = label(which);
    // setText tells a screen reader of the label's new name, which flat review reads; what a
    // player must hear at once, the announcer says.
    line->setText(cp932::toQString(text));
    line->adjustSize();
    if (which == game::Label::Label1) {
        tellTheInputMethodWhereTheLetterIs();
    }
}

void TForm1::drawItem(game::MenuItem item, bool shown) {
    (item == game::MenuItem::K2 ? K2 : K3)->setVisible(shown);
}

void TForm1::runCountdown(int milliseconds) {
    Timer1->stop();
    if (milliseconds == 0) {
        return;
    }
    Timer1->start(milliseconds);
    // A start the event dispatcher refused still reads as active; only the timer's id tells.
    if (Timer1->timerId() <= 0) {
        Timer1->stop();
        throw std::runtime_error(std::string(shell::texts::timerUnavailable));
    }
}

void TForm1::showBox(std::string_view text, std::string_view title) {
    ui::showModalBox(QMessageBox::NoIcon, cp932::toQString(title), cp932::toQString(text), this);
}

void TForm1::say(std::string_view message) {
    announcer_->say(cp932::toQString(message));
}

bool TForm1::playerPresent() const {
    return isActiveWindow();
}

void TForm1::callSoon(std::function<void()> callback) {
    QTimer::singleShot(0, this, std::move(callback));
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

void TForm1::FormKeyPress(const std::string& bytes) {
    for (const char byte : bytes) {
        game_.FormKeyPress(byte);
    }
}

void TForm1::type(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const shell::KeyOutcome outcome = shell::keyOutcome(ui::keyPress(
        key, modifiers, text, inMenuMode(), QGuiApplication::mouseButtons() != Qt::NoButton));
    switch (outcome.action) {
    case shell::KeyOutcome::Action::Nothing:
        break;
    case shell::KeyOutcome::Action::EnterMenuModeOnRelease:
        // The menu bar watches Alt's press and release itself.
        break;
    case shell::KeyOutcome::Action::EnterMenuMode:
        enterMenuMode();
        break;
    case shell::KeyOutcome::Action::Judge:
        FormKeyPress(outcome.bytes);
        break;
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        playerBack();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::event(QEvent* event) {
    // Every key press goes to the keyboard rules, Tab included, before the widget's own focus
    // handling could take it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        type(key->key(), key->modifiers(), key->text());
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::inputMethodEvent(QInputMethodEvent* event) {
    // The pre-edit string is only shown while it is being composed; committed text is typed.
    // Keys are kept from the window while a box is open, but an input method commits to the focus
    // object, which stays the window until the box has been activated.
    composition_->showPreedit(*event);
    if (QApplication::activeModalWidget() == nullptr) {
        type(Qt::Key_unknown, Qt::NoModifier, event->commitString());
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

void TForm1::tellTheInputMethodWhereTheLetterIs() {
    // An input method that places its candidate list by what it was told last (ibus) must hear
    // of every move of the letter; one that asks at each key (fcitx5) is told nothing new.
    if (hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    tellTheInputMethodWhereTheLetterIs();
    QMainWindow::moveEvent(event);
}

void TForm1::drawTheLinesAside() {
    // The lines' faces load and their glyphs are drawn into the font cache while the window
    // manager maps the window, not after it, when the first frame would wait for them: the lines
    // keep the places and sizes of the design, so nothing measures their text before then.
    for (const game::Label which : game::labels) {
        QLabel* line = label(which);
        QImage scratch(line->size(), QImage::Format_ARGB32_Premultiplied);
        line->render(&scratch);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    // Centred once, when first shown.
    if (placement_) {
        placement_->centreOnScreen();
        placement_.reset();
        QTimer::singleShot(0, this, &TForm1::drawTheLinesAside);
    }
    QMainWindow::showEvent(event);
}
