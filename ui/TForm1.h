#pragma once

#include "CompositionView.h"
#include "FramePlacement.h"
#include "GameWindow.h"
#include "ShellCommands.h"
#include "TypingGame.h"
#include "ui_TForm1.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <optional>
#include <string>

namespace ui {
class Announcer;
}

// The drill's only window: it shows what the game sets and hands it the player's commands,
// keystrokes (as code page 932 bytes) and timer ticks. What to do with a key is decided by
// ui::keyOutcome; the window only gathers what the rules need and acts on their answer.
class TForm1 : public QMainWindow, public game::GameWindow, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(ui::ShellCommands commands, QWidget* parent = nullptr);

    void setCaption(game::Label label, std::string_view text) override;
    std::string caption(game::Label label) const override;
    void setItemVisible(game::MenuItem item, bool visible) override;
    void setTimerInterval(int milliseconds) override;
    void showMessage(std::string_view text, std::string_view title) override;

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
    std::array<std::string, 4> captions_;
    std::optional<ui::FramePlacement> placement_;
    game::TypingGame game_{*this};
};
