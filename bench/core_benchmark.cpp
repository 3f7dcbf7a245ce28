// The game core alone, with no toolkit and no display: judging a key (a hit, a miss) and an
// ordinary tick, against a window that only keeps its captions; and turning a caption into the
// text a toolkit shows. A slowdown here shows up without an X server.
#include "Cp932.h"
#include "GameWindow.h"
#include "Texts.h"
#include "TypingGame.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cctype>
#include <string>

namespace {

class CaptionsOnly : public game::GameWindow {
public:
    void setCaption(game::Label label, std::string_view text) override {
        captions_[static_cast<std::size_t>(label)] = text;
    }
    std::string caption(game::Label label) const override {
        return captions_[static_cast<std::size_t>(label)];
    }
    void setItemVisible(game::MenuItem, bool) override {}
    void setTimerInterval(int) override {}
    void showMessage(std::string_view, std::string_view) override {}

private:
    std::array<std::string, 4> captions_;
};

void judgeHit(benchmark::State& state) {
    CaptionsOnly window;
    game::TypingGame game(window);
    game.K2Click();
    for (auto _ : state) {
        game.FormKeyPress(static_cast<char>(std::tolower(game.currentLetter())));
    }
    benchmark::DoNotOptimize(game.hits());
}
BENCHMARK(judgeHit);

void judgeMiss(benchmark::State& state) {
    CaptionsOnly window;
    game::TypingGame game(window);
    game.K2Click();
    for (auto _ : state) {
        game.FormKeyPress('1');
    }
    benchmark::DoNotOptimize(game.misses());
}
BENCHMARK(judgeMiss);

void tick(benchmark::State& state) {
    CaptionsOnly window;
    game::TypingGame game(window);
    game.K2Click();
    for (auto _ : state) {
        if (game.secondsLeft() == 0) {
            // The tick that finds no time left ends the game; only ordinary ticks are timed.
            state.PauseTiming();
            game.K2Click();
            state.ResumeTiming();
        }
        game.Timer1Timer();
    }
}
BENCHMARK(tick);

void captionToUtf8(benchmark::State& state) {
    const std::string caption = std::string(game::texts::missPrefix) + "123";
    for (auto _ : state) {
        benchmark::DoNotOptimize(cp932::toUtf8(caption));
    }
}
BENCHMARK(captionToUtf8);

} // namespace

BENCHMARK_MAIN();
