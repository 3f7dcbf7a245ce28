#pragma once

#include "GameWindow.h"
#include "LiveRegionMark.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// A screen reader's view of the game as it goes: a child of the main window that takes no space
// and never the focus, whose text is the latest message. Each message raises a live-region
// change, which a screen reader speaks with that text. The lines stay plain labels, read on
// demand: a screen reader speaks a name change only for the focused object, and no line ever has
// the focus.
class Announcer {
public:
    explicit Announcer(HWND parent);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Tells of a line's change, with `letter` on show, when it is worth telling (code page 932).
    // Away from the window (a box open, another window in the foreground) a screen reader drops
    // the event, so the message waits until the player is back, the latest replacing any other;
    // the seconds are not kept, as they would be past by then.
    void captionChanged(game::Label line, std::string_view before, std::string_view after,
                        std::string_view letter);
    // Says the message that waited, if any; for once the window is in the foreground again and
    // its activation has been told.
    void sayWaiting();
    // Takes the live-region mark off, as the window goes.
    void clear() { mark_.clear(); }

private:
    void say(const std::string& message);

    HWND parent_;
    HWND handle_;
    LiveRegionMark mark_;
    std::string waiting_;
};

} // namespace win32
