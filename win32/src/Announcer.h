#pragma once

#include "LiveRegionMark.h"

#include <windows.h>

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

    // Hands a message (code page 932) to a screen reader; what to say, and when, the shell's
    // window layer decides: away from the foreground a screen reader drops the event.
    void say(std::string_view message);
    // Takes the live-region mark off, as the window goes.
    void clear() { mark_.clear(); }

private:
    HWND handle_;
    LiveRegionMark mark_;
};

} // namespace win32
