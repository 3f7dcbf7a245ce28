// The drill's memory at idle after start and after 1,000 games in one process, on a real X
// server. Games are driven through the window's handlers: Start, keys (mixed hits and misses,
// through Qt's key delivery), all 60 ticks and the summary box, or now and then Abort halfway.
// Each step's repaint is let through, as the event loop would. Growth is taken from game 100 on,
// once caches (glyphs, the box's parts) have filled.
//
// Prints memory.games.idle_{rss,pss}_kib, memory.games.after_{rss,pss}_kib and
// memory.games.growth_{rss,pss,heap}_kib.
#include "DesktopCommands.h"
#include "DrillApplication.h"
#include "ModalBoxCloser.h"
#include "ProcessMemory.h"
#include "TForm1.h"

#include <QTest>
#include <QWindow>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int games = 1'000;
constexpr int warmGames = 100;
constexpr int keysPerGame = 15;
constexpr int abortEvery = 4;

struct Footprint {
    support::ResidentMemory resident = support::readResidentMemory("/proc/self/smaps_rollup");
    long heapKiB = static_cast<long>(mallinfo2().uordblks / 1024);
};

void typeKey(QWindow* window, char letter) {
    const auto code = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
    const QString text(QChar(letter - 'A' + u'a'));
    QTest::sendKeyEvent(QTest::Press, window, code, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, window, code, text, Qt::NoModifier);
}

void playOneGame(TForm1& form, bool abortHalfway) {
    form.K2Click();
    QCoreApplication::processEvents();
    for (int key = 0; key < keysPerGame; ++key) {
        const char shown = form.typingGame().currentLetter();
        typeKey(form.windowHandle(), key % 3 == 0 ? char('A' + (shown - 'A' + 7) % 26) : shown);
    }
    for (int tick = 0; tick < 60; ++tick) {
        if (abortHalfway && tick == 30) {
            form.K3Click();
            QCoreApplication::processEvents();
            return;
        }
        form.Timer1Timer(); // the last one shows the summary until the closer presses OK
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    app::DrillApplication application(argc, argv);
    TForm1 form(app::desktopCommands());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("games_memory: the window was never shown\n", stderr);
        return 1;
    }
    QTest::qWait(300);
    const Footprint idle;

    ModalBoxCloser closer;
    Footprint warm;
    int summaries = 0;
    for (int game = 1; game <= games; ++game) {
        playOneGame(form, game % abortEvery == 0);
        summaries += static_cast<int>(closer.seen.size());
        closer.seen.clear();
        if (game == warmGames) {
            warm = Footprint();
        }
    }
    if (form.typingGame().running() || summaries != games - games / abortEvery) {
        std::fprintf(stderr, "games_memory: %d summaries shown\n", summaries);
        return 1;
    }
    QTest::qWait(300);
    const Footprint after;

    std::printf("memory.games.idle_rss_kib %ld\n", idle.resident.rssKiB);
    std::printf("memory.games.idle_pss_kib %ld\n", idle.resident.pssKiB);
    std::printf("memory.games.after_rss_kib %ld\n", after.resident.rssKiB);
    std::printf("memory.games.after_pss_kib %ld\n", after.resident.pssKiB);
    std::printf("memory.games.growth_rss_kib %ld\n", after.resident.rssKiB - warm.resident.rssKiB);
    std::printf("memory.games.growth_pss_kib %ld\n", after.resident.pssKiB - warm.resident.pssKiB);
    std::printf("memory.games.growth_heap_kib %ld\n", after.heapKiB - warm.heapKiB);
    return 0;
}
