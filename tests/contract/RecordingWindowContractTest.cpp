// The recording double keeps the window's promises, so that what the game's tests see of it is
// what a real window would do.
#include "Cp932.h"
#include "GameWindowContract.h"
#include "RecordingWindow.h"

namespace {

class RecordingWindowHarness {
public:
    game::GameWindow& window() { return window_; }
    std::string shownText(game::Label label) { return cp932::toUtf8(window_.caption(label)); }
    int changesShown(game::Label label) {
        return window_.changesShown[static_cast<std::size_t>(label)];
    }
    bool itemShown(game::MenuItem item) {
        return item == game::MenuItem::K2 ? window_.startVisible : window_.abortVisible;
    }
    void wait(int milliseconds) { window_.advance(milliseconds); }
    int ticks() { return window_.ticks; }
    void refuseTimers() { window_.timerFails = true; }
    void duringNextBox(std::function<void(const std::string&, const std::string&)> whileOpen) {
        window_.whileBoxOpen = [this, whileOpen] {
            whileOpen(cp932::toUtf8(window_.lastBoxTitle), cp932::toUtf8(window_.lastBoxText));
        };
    }

private:
    RecordingWindow window_;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(RecordingWindow, GameWindowContract, RecordingWindowHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(RecordingWindow, TimerRefusalContract, RecordingWindowHarness);
// The double takes no input of its own.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WindowInputContract);
