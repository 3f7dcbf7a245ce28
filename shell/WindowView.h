#pragma once

#include "GameWindow.h"

#include <functional>
#include <string_view>

namespace shell {

// What a front end does for the drill's window: it draws and it reports, and decides nothing.
// The shell's DrillWindow above it keeps the captions and items and decides what a screen reader
// is told and when. Texts are code page 932 bytes.
class WindowView {
public:
    virtual ~WindowView() = default;

    // Draws a line's new text. A line keeps its design size until its first change and fits its
    // text from then on, its left and top edges fixed.
    virtual void drawCaption(game::Label label, std::string_view text) = 0;
    // Lists or unlists a Game menu item before it returns, so a hidden item cannot be chosen.
    virtual void drawItem(game::MenuItem item, bool shown) = 0;
    // Stops any running countdown and, unless 0, starts one of that period, its first tick a full
    // period from now. Throws when the platform cannot start a timer, with none left running.
    virtual void runCountdown(int milliseconds) = 0;
    // Modal, with a single OK button and no icon; returns once the player has closed it.
    virtual void showBox(std::string_view text, std::string_view title) = 0;
    // Hands a message to a screen reader now, a repeated one too.
    virtual void say(std::string_view message) = 0;
    // Whether the player is at the window (it is the active one), where a screen reader hears it.
    virtual bool playerPresent() const = 0;
    // Calls `callback` once from the event loop, after the events already waiting.
    virtual void callSoon(std::function<void()> callback) = 0;
};

} // namespace shell
