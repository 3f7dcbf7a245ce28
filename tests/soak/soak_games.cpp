// Plays 10,000 games in one process through the game's handlers, as a classroom that leaves the
// drill running would, and reports the resident memory before the first game and after the last.
// Every game's counts are checked against the keys it was sent; memory and time are reported,
// never judged.
#include "ProcessMemory.h"
#include "RecordingWindow.h"
#include "Texts.h"
#include "TypingGame.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

namespace texts = game::texts;

constexpr int games = 10000;
constexpr int abortEvery = 10; // every tenth game is aborted halfway
constexpr int secondsPerGame = 60;
constexpr int missesPerSecond = 2;
constexpr char smapsRollup[] = "/proc/self/smaps_rollup";

// Bytes that can never be the letter on show: everything but A to Z and a to z, in turn.
char nextMissByte() {
    static unsigned byte = 0;
    do {
        byte = (byte + 1) % 256;
    } while ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'));
    return static_cast<char>(byte);
}

std::string line(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// One game: each second a hit (the letter on show, in lower case) and two misses, then a tick;
// the sixtieth tick ends the game. Returns false when the counts the game shows are not the keys
// it was sent.
bool playOneGame(RecordingWindow& window, game::TypingGame& game, bool aborted) {
    window.log.clear();
    game.K2Click();
    int hits = 0;
    int misses = 0;
    const int seconds = aborted ? secondsPerGame / 2 : secondsPerGame;
    for (int second = 1; second <= seconds; ++second) {
        game.FormKeyPress(static_cast<char>(game.currentLetter() - 'A' + 'a'));
        ++hits;
        for (int miss = 0; miss < missesPerSecond; ++miss) {
            game.FormKeyPress(nextMissByte());
            ++misses;
        }
        if (second < secondsPerGame) {
            game.Timer1Timer();
        }
    }
    if (game.hits() != hits || game.misses() != misses) {
        return false;
    }
    if (aborted) {
        game.K3Click();
        return !game.running() && game.hits() == 0;
    }
    std::string summary;
    window.whileBoxOpen = [&] { summary = window.log.back(); };
    game.Timer1Timer();
    return !game.running() && summary == "box " + std::string(texts::summaryTitle) + ": " +
                                             line(texts::hitPrefix, hits) + "\n" +
                                             line(texts::missPrefix, misses);
}

} // namespace

int main() {
    RecordingWindow window;
    game::TypingGame game(window);
    const support::ResidentMemory atStart = support::readResidentMemory(smapsRollup);
    const auto started = std::chrono::steady_clock::now();

    int wrong = 0;
    for (int number = 1; number <= games; ++number) {
        if (!playOneGame(window, game, number % abortEvery == 0) && ++wrong <= 3) {
            std::fprintf(stderr, "game %d: counts differ from the keys sent\n", number);
        }
    }

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("%d games (%d aborted), %d with wrong counts, in %.2f s\n", games,
                games / abortEvery, wrong, took.count());
    const support::ResidentMemory atEnd = support::readResidentMemory(smapsRollup);
    std::printf("resident at start %ld kB, at end %ld kB\n", atStart.rssKiB, atEnd.rssKiB);
    return wrong == 0 ? 0 : 1;
}
