#pragma once

#include "Announcer.h"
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
// commands, typed bytes and ticks to the game. It belongs to the application window, which owns
// its boxes too. Created hidden and laid out for its screen's density; a failure throws.
class MainWindow final : public game::GameWindow {
public:
    // errorTitle heads the error display of a failure inside a handler.
    MainWindow(HINSTANCE instance, HWND applicationWindow, std::wstring errorTitle);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window_.get(); }
    // Shows the window, centred on its monitor.
    void show();

    // Hands on a message the event loop took, as the window's keys need: a dialog key (Tab,
    // unless a mouse button is held down in the window) never becomes a character.
    static void dispatch(const MSG& message);

    // The game it runs, for a test to read.
    const game::TypingGame& typingGame() const { return game_; }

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

    static bool isDialogKey(const MSG& message);
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(Command command);
    void onCharacter(wchar_t unit);
    void onMouseButton(UINT message, WPARAM buttons);
    void onDpiChanged(UINT dpi, const RECT& suggested);
    // Readies a line's drawing in its colours; the brush paints its background.
    static HBRUSH lineBrush(HDC context);
    // Fonts, lines and frame scaled from the 96-dpi design to `dpi`, the frame's left and top kept.
    void scale(UINT dpi);

    std::wstring errorTitle_;
    HWND applicationWindow_;
    Font windowFont_;
    Font letterFont_;
    GameMenu menu_;
    Handle window_;
    CountdownTimer timer_;
    std::array<Label, 4> labels_;
    Announcer announcer_;
    // The first half of a surrogate pair, until the second arrives.
    std::wstring typed_;
    game::TypingGame game_{*this};
};

} // namespace win32
