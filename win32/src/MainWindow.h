#pragma once

#include "CountdownTimer.h"
#include "Font.h"
#include "GameMenu.h"
#include "GameWindow.h"
#include "Label.h"
#include "TypingGame.h"

#include <windows.h>

#include <array>
#include <string>

namespace win32 {

// The drill's only window: four lines of text, the main menu and the countdown, delivering
// commands, typed bytes and ticks to the game. Created hidden; a failure to create it throws.
class MainWindow final : public game::GameWindow {
public:
    // errorTitle heads the error display of a failure inside a handler.
    MainWindow(HINSTANCE instance, std::string errorTitle);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window, centred on the screen.
    void show();

    // Whether the window's dialog-key handling takes a keystroke before it becomes a character.
    static bool isDialogKey(const MSG& message);

    void setCaption(game::Label label, std::string_view text) override;
    std::string caption(game::Label label) const override;
    void setItemVisible(game::MenuItem item, bool visible) override;
    void setTimerInterval(int milliseconds) override;
    void showMessage(std::string_view text, std::string_view title) override;

private:
    // Destroys the window if it is still there when the object goes, keeping its last messages
    // (the WM_DESTROY that ends the event loop among them) from the object.
    class Handle {
    public:
        explicit Handle(HWND window);
        ~Handle();
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        HWND get() const { return window_; }

    private:
        HWND window_;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(Command command);

    std::string errorTitle_;
    Font windowFont_;
    Font letterFont_;
    GameMenu menu_;
    Handle window_;
    CountdownTimer timer_;
    std::array<Label, 4> labels_;
    game::TypingGame game_{*this};
};

} // namespace win32
