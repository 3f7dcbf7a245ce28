#include "CountdownTimer.h"

#include "WindowTexts.h"

#include <stdexcept>
#include <string>

namespace win32 {

void CountdownTimer::run(int milliseconds) {
    // Killing a timer that is not running does nothing.
    KillTimer(window_, id);
    if (milliseconds == 0) {
        return;
    }
    if (SetTimer(window_, id, static_cast<UINT>(milliseconds), nullptr) == 0) {
        throw std::runtime_error(std::string(shell::texts::timerUnavailable));
    }
}

} // namespace win32
