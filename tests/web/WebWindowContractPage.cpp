// The page's window keeps the promises the game relies on, in Chromium: the contract runs against
// the shell's window over the real document (view.js), read back as a person sees it: the labels'
// text, their changes in the document, the menu's items and the ticks the page's countdown
// delivers. Waiting lets the browser's event loop run (Asyncify), and a box is closed by clicking
// its OK. The results are left in the page for the test that loaded it.
#include "DrillWindow.h"
#include "GameWindowContract.h"
#include "PageView.h"

#include <emscripten.h>

#include <memory>

// clang-format off
EM_JS(char*, js_shown_text, (int label), {
    return allocateUTF8(document.getElementById('Label' + (label + 1)).textContent);
});
EM_JS(int, js_changes_shown, (int label), {
    return window.contract.changes[label];
});
EM_JS(int, js_item_shown, (int item), {
    return document.getElementById(['K2', 'K3'][item]).hidden ? 0 : 1;
});
EM_JS(void, js_watch_next_box, (), {
    window.contract.watchNextBox();
});
EM_JS(void, js_report, (const char* name, int passed, const char* failure), {
    window.contract.results.push([UTF8ToString(name), passed !== 0, UTF8ToString(failure)]);
});
EM_JS(void, js_done, (), {
    window.contract.done = true;
});
// clang-format on

namespace {

int tickCount = 0;
std::function<void(const std::string&, const std::string&)> whileOpen;

class WebWindowHarness {
public:
    WebWindowHarness() : window_(std::make_unique<shell::DrillWindow>(web::documentView())) {
        window_->drawAll();
        tickCount = 0;
    }
    ~WebWindowHarness() { window_->setTimerInterval(0); }

    game::GameWindow& window() { return *window_; }
    std::string shownText(game::Label label) {
        char* text = js_shown_text(static_cast<int>(label));
        std::string shown(text);
        free(text);
        return shown;
    }
    int changesShown(game::Label label) { return js_changes_shown(static_cast<int>(label)); }
    bool itemShown(game::MenuItem item) { return js_item_shown(static_cast<int>(item)) != 0; }
    void wait(int milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds)); }
    int ticks() { return tickCount; }
    void duringNextBox(std::function<void(const std::string&, const std::string&)> f) {
        whileOpen = std::move(f);
        js_watch_next_box();
    }

private:
    std::unique_ptr<shell::DrillWindow> window_;
};

class Reporter : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override {
        std::string failure;
        const testing::TestResult& result = *info.result();
        for (int i = 0; i < result.total_part_count(); ++i) {
            if (result.GetTestPartResult(i).failed()) {
                failure += result.GetTestPartResult(i).summary();
                failure += '\n';
            }
        }
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        js_report(name.c_str(), result.Passed() ? 1 : 0, failure.c_str());
    }
};

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_tick() {
    ++tickCount;
}

EMSCRIPTEN_KEEPALIVE void contract_box_open(const char* title, const char* text) {
    if (auto f = std::exchange(whileOpen, nullptr)) {
        f(title, text);
    }
}

} // extern "C"

INSTANTIATE_TYPED_TEST_SUITE_P(WebWindow, GameWindowContract, WebWindowHarness);
// A browser never refuses a timer. The input case waits inside the box's callback, which would
// suspend the page's module a second time while the box already holds it suspended; the page's
// keys and commands under a box are held by the boxes' test in Chromium instead.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimerRefusalContract);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WindowInputContract);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Reporter);
    const int status = RUN_ALL_TESTS();
    js_done();
    return status;
}
