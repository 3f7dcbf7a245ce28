#pragma once

#include "Announcer.h"
#include "CountdownTimer.h"
#include "DrillWindow.h"
#include "Font.h"
#include "GameMenu.h"
#include "Label.h"
#include "TypingGame.h"
#include "WindowView.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace win32 {

// The drill's only window: four lines of text, the main menu and the countdown, delivering
// commands, typed bytes and ticks to the game. It belongs to the application window, which owns
// its boxes too. Created hidden and laid out for its screen's density; a failure throws. It draws
// for the shell's window layer, which keeps what the game sets; the view comes before the layer,
// which is built over it.
class MainWindow final : private shell::WindowView, public shell::DrillWindow {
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

private:
    void drawCaption(game::Label label, std::string_view text) override;
    void drawItem(game::MenuItem item, bool shown) override;
    void runCountdown(int milliseconds) override;
    void showBox(std::string_view text, std::string_view title) override;
    void say(std::string_view message) override;
    bool playerPresent() const override;
    void callSoon(std::function<void()> callback) override;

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
    HBRUSH lineBrush(HDC context) const;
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
    // Worked out at the start and again at each change of the scheme, not at each line's drawing.
    COLORREF lineColour_;
    // What the layer asked to run from the event loop, each run by a message posted for it.
    std::vector<std::function<void()>> soon_;
    // The first half of a surrogate pair, until the second arrives.
    std::wstring typed_;
    game::TypingGame game_{*this};
};

} // namespace win32
