/*
 * Starts, restarts or stops one window timer, remembering its interval.
 */
#include "CountdownTimer.h"

#include "WindowTexts.h"

#include <stdexcept>
#include <string>

namespace win32 {

void CountdownTimer::setInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    if (interval_ != 0) {
        KillTimer(window_, id);
        // Cleared before SetTimer can fail, so that after a throw the same value can be tried
        // again.
        interval_ = 0;
    }
    if (milliseconds == 0) {
        return;
    }
    if (SetTimer(window_, id, static_cast<UINT>(milliseconds), nullptr) == 0) {
        throw std::runtime_error(std::string(shell::texts::timerUnavailable));
    }
    interval_ = milliseconds;
}

} // namespace win32
