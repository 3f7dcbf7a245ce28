#pragma once

#include "GameWindow.h"

#include <cstdint>
#include <string>

namespace game {

// One game of the drill: 60 one-second ticks during which every typed byte is judged against the
// letter on show. The window calls the handlers; the game answers only through GameWindow.
class TypingGame {
public:
    explicit TypingGame(GameWindow& window) : window_(window) {}

    void K2Click();              // Start
    void FormKeyPress(char Key); // one typed byte
    void Timer1Timer();          // one tick of the countdown
    void K3Click();              // Abort

    bool running() const { return Playing == 1; }
    std::int32_t hits() const { return HitCount; }
    std::int32_t misses() const { return MissCount; }
    std::int32_t secondsLeft() const { return SecondsLeft; }
    char currentLetter() const { return CurrentLetter; }

private:
    void drawLetter();
    void showIdleMenu(bool idle);
    void showIdleLines();
    void clearCounts();

    GameWindow& window_;

    // Kept as the form's member: read only on the line after it is set.
    std::int32_t LetterIndex = 0;
    std::int32_t HitCount = 0;
    std::int32_t MissCount = 0;
    // Kept as the form's member, an int flag (0 idle, 1 playing), though a bool would do.
    std::int32_t Playing = 0;
    std::int32_t SecondsLeft = 0;
    char CurrentLetter = 0;
    // Kept as the form's member: read only on the line after it is set.
    std::string TypedKey;
};

} // namespace game
