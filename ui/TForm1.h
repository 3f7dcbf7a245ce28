#pragma once

#include "CompositionView.h"
#include "DrillWindow.h"
#include "FramePlacement.h"
#include "ShellCommands.h"
#include "TypingGame.h"
#include "WindowView.h"
#include "ui_TForm1.h"

#include <QMainWindow>
#include <QTimer>

#include <optional>

namespace ui {
class Announcer;
}

// The drill's only window: it draws what the shell's window layer asks and hands the game the
// player's commands, keystrokes (as code page 932 bytes) and timer ticks. What to do with a key is
// decided by the shell's shell::keyOutcome; the window only gathers what the rules need and acts on
// their answer. The view comes before the layer, which is built over it.
class TForm1 : public QMainWindow,
               private shell::WindowView,
               public shell::DrillWindow,
               private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(ui::ShellCommands commands, QWidget* parent = nullptr);

    const game::TypingGame& typingGame() const { return game_; }

public slots:
    void K2Click();
    void K3Click();
    void Timer1Timer();
    void Exit1Click();
    void M_VerClick();

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawCaption(game::Label label, std::string_view text) override;
    void drawItem(game::MenuItem item, bool shown) override;
    void runCountdown(int milliseconds) override;
    void showBox(std::string_view text, std::string_view title) override;
    void say(std::string_view message) override;
    bool playerPresent() const override;
    void callSoon(std::function<void()> callback) override;

    // The constructor's steps, in order.
    void applyLook();
    void captionTheMenu();
    void layOutTheLines();
    void nameTheSeparator();
    void createAnnouncer();
    void createTimer();
    void bindCommands();
    void bindKeyboard();
    // Runs a command's or the timer's handler; a failure in it goes to the error display.
    void runHandler(void (TForm1::*handler)());

    void type(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void FormKeyPress(const std::string& bytes);
    QLabel* label(game::Label label) const;
    bool inMenuMode() const;
    void enterMenuMode();
    void tellTheInputMethodWhereTheLetterIs();
    void drawTheLinesAside();

    // Kept as the form's member: the menu's separator, named once and not used again.
    QAction* N1 = nullptr;
    QTimer* Timer1 = nullptr;
    ui::CompositionView* composition_ = nullptr;
    ui::Announcer* announcer_ = nullptr;
    ui::ShellCommands commands_;
    std::optional<ui::FramePlacement> placement_;
    game::TypingGame game_{*this};
};
