#pragma once

#include <windows.h>

namespace win32 {

// The game's countdown: a window timer whose ticks arrive as WM_TIMER with the id below.
class CountdownTimer {
public:
    static constexpr UINT_PTR id = 1;

    explicit CountdownTimer(HWND window) : window_(window) {}

    // Stops the countdown and, unless 0, starts it again one full interval from now. Throws when
    // Windows has no timer to give.
    void run(int milliseconds);

private:
    HWND window_;
};

} // namespace win32
