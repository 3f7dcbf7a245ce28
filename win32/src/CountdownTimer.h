#pragma once

#include <windows.h>

namespace win32 {

// The game's countdown: a window timer whose ticks arrive as WM_TIMER with the id below.
class CountdownTimer {
public:
    static constexpr UINT_PTR id = 1;

    explicit CountdownTimer(HWND window) : window_(window) {}

    // A new value stops the countdown and, unless 0, starts it again one full interval from now;
    // the value it already has changes nothing. Throws when Windows has no timer to give.
    void setInterval(int milliseconds);

private:
    HWND window_;
    int interval_ = 0;
};

} // namespace win32
