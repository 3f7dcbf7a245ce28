// Times keystrokes in the drill's window, on a real X server: from the moment a key press is
// handed to Qt (through the same path the X connection uses, shortcut override included) until
// the line it changed has been repainted, and until that frame has reached the X server. Hits and
// misses are mixed at random; hits repaint the letter and the hit line, misses the miss line.
//
// Prints keys.count, keys.painted_{median,p99,max}_us and keys.frame_{median,p99,max}_us.
#include "DesktopCommands.h"
#include "DrillApplication.h"
#include "Statistics.h"
#include "TForm1.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int warmUpKeys = 500;
constexpr int timedKeys = 10'000;
// Well inside a game's 60 s, so no summary box interrupts the run.
constexpr int keysPerGame = 1'000;

// Notes when a watched line has been painted and when the window's frame has been handed over
// and the X server has taken it (a round trip after the flush: requests run in order).
class TimingApplication : public app::DrillApplication {
public:
    using DrillApplication::DrillApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool handled = DrillApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && receiver == watchedLine) {
            paintedAt = Clock::now();
        } else if (event->type() == QEvent::UpdateRequest && receiver == window &&
                   paintedAt != Clock::time_point{}) {
            free(xcb_get_input_focus_reply(x11, xcb_get_input_focus(x11), nullptr));
            frameAt = Clock::now();
        }
        return handled;
    }

    xcb_connection_t* x11 = nullptr;
    QObject* window = nullptr;
    QObject* watchedLine = nullptr;
    Clock::time_point paintedAt;
    Clock::time_point frameAt;
};

double microseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::micro>(elapsed).count();
}

} // namespace

int main(int argc, char** argv) {
    TimingApplication application(argc, argv);
    TForm1 form(app::desktopCommands());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("key_latency: the window was never shown\n", stderr);
        return 1;
    }
    application.x11 =
        application.nativeInterface<QNativeInterface::QX11Application>()->connection();
    application.window = &form;
    QWindow* window = form.windowHandle();
    auto* hitLine = form.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* missLine = form.findChild<QLabel*>(QStringLiteral("Label3"));

    std::mt19937 random(2024);
    std::bernoulli_distribution isHit(0.5);
    std::uniform_int_distribution<int> otherLetter(1, 25);
    std::vector<double> painted;
    std::vector<double> frame;
    for (int key = 0; key < warmUpKeys + timedKeys; ++key) {
        if (key % keysPerGame == 0) {
            form.K3Click();
            form.K2Click();
            QCoreApplication::processEvents();
        }
        const int shown = form.typingGame().currentLetter() - 'A';
        const bool hit = isHit(random);
        const int typed = hit ? shown : (shown + otherLetter(random)) % 26;
        const auto code = static_cast<Qt::Key>(Qt::Key_A + typed);
        const QString text(QChar(u'a' + typed));
        application.watchedLine = hit ? hitLine : missLine;
        application.paintedAt = {};
        application.frameAt = {};

        const Clock::time_point start = Clock::now();
        QTest::sendKeyEvent(QTest::Press, window, code, text, Qt::NoModifier);
        while (application.frameAt == Clock::time_point{}) {
            QCoreApplication::processEvents();
        }
        if (key >= warmUpKeys) {
            painted.push_back(microseconds(application.paintedAt - start));
            frame.push_back(microseconds(application.frameAt - start));
        }
        application.watchedLine = nullptr;
        QTest::sendKeyEvent(QTest::Release, window, code, text, Qt::NoModifier);
    }
    const auto print = [](const char* name, const std::vector<double>& samples) {
        std::printf("keys.%s_median_us %.0f\n", name, bench::median(samples));
        std::printf("keys.%s_p99_us %.0f\n", name, bench::quantile(samples, 0.99));
        std::printf("keys.%s_max_us %.0f\n", name, bench::quantile(samples, 1));
    };
    std::printf("keys.count %zu\n", frame.size());
    print("painted", painted);
    print("frame", frame);
    return 0;
}
