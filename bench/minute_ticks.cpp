// Times one full game of the drill on a real X server, from Start to the summary: when each of
// the 60 ticks of Timer1 is delivered, against the ideal 1 s, 2 s, ... 60 s after Start. The
// program's own event loop runs; nothing else wakes it until the last tick, when a closer is
// armed to press the summary's OK.
//
// Prints minute.ticks, minute.first_error_ms, minute.last_error_ms, minute.max_abs_error_ms and
// minute.drift_ms (last error minus first: build-up over the minute).
#include "DesktopCommands.h"
#include "DrillApplication.h"
#include "ModalBoxCloser.h"
#include "TForm1.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ticksInGame = 60;

// Notes the moment each timer event reaches the watched timer, before the game handles it.
class TickRecorder : public QObject {
public:
    explicit TickRecorder(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

    std::vector<Clock::time_point> ticks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ticks.push_back(Clock::now());
            onTick_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onTick_;
};

} // namespace

int main(int argc, char** argv) {
    app::DrillApplication application(argc, argv);
    TForm1 form(app::desktopCommands());
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fputs("minute_ticks: the window was never active\n", stderr);
        return 1;
    }
    QEventLoop game;
    std::unique_ptr<ModalBoxCloser> closer;
    TickRecorder recorder([&] {
        if (recorder.ticks.size() == ticksInGame) {
            closer = std::make_unique<ModalBoxCloser>();
            closer->beforeClosing = [&] { game.quit(); };
        }
    });
    form.findChild<QTimer*>(QStringLiteral("Timer1"))->installEventFilter(&recorder);

    Clock::time_point start;
    QTimer::singleShot(0, &form, [&] {
        start = Clock::now();
        form.K2Click();
    });
    QTimer::singleShot((ticksInGame + 5) * 1000, &game, [&] { game.exit(1); });
    if (game.exec() != 0 || form.typingGame().running()) {
        std::fprintf(stderr, "minute_ticks: the game did not end (%zu ticks)\n",
                     recorder.ticks.size());
        return 1;
    }

    std::vector<double> errors;
    for (std::size_t tick = 0; tick < recorder.ticks.size(); ++tick) {
        const auto ideal = start + std::chrono::seconds(tick + 1);
        errors.push_back(
            std::chrono::duration<double, std::milli>(recorder.ticks[tick] - ideal).count());
    }
    double worst = 0;
    for (const double error : errors) {
        worst = std::max(worst, std::abs(error));
    }
    std::printf("minute.ticks %zu\n", errors.size());
    std::printf("minute.first_error_ms %.2f\n", errors.front());
    std::printf("minute.last_error_ms %.2f\n", errors.back());
    std::printf("minute.max_abs_error_ms %.2f\n", worst);
    std::printf("minute.drift_ms %.2f\n", errors.back() - errors.front());
    return 0;
}
