/*
 * Runs the drill as a state machine driven by the window's handlers: starting zeroes the lines,
 * starts the countdown and draws a letter, then keys and ticks are handled until time runs out or
 * an abort restores the idle window. The captions are data too: a key is compared with the letter
 * line, and the final summary is built from the hit and miss lines.
 */
#include "TypingGame.h"

#include "CountLine.h"
#include "LetterSource.h"
#include "Texts.h"

namespace game {
namespace {

constexpr int tickMilliseconds = 1000;
constexpr std::int32_t lettersInAlphabet = 26;
// The start caption already shows 60, so the first tick shows 59.
constexpr std::int32_t lastSecondShownAtStart = 59;

// Upper-cases one byte as the ANSI code page does: only a to z have a capital there.
char upperCased(char key) {
    return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
}

} // namespace

void TypingGame::drawLetter() {
    LetterIndex = draw(lettersInAlphabet);
    CurrentLetter = static_cast<char>('A' + LetterIndex);
    window_.setCaption(Label::Label1, std::string(1, CurrentLetter));
}

void TypingGame::showIdleMenu(bool idle) {
    window_.setItemVisible(MenuItem::K2, idle);
    window_.setItemVisible(MenuItem::K3, !idle);
}

void TypingGame::showIdleLines() {
    for (const Label line : labels) {
        window_.setCaption(line, texts::idleCaption(line));
    }
}

void TypingGame::clearCounts() {
    HitCount = 0;
    MissCount = 0;
}

void TypingGame::K2Click() {
    showIdleMenu(false);
    window_.setCaption(Label::Label2, countLine(texts::hitPrefix, 0));
    window_.setCaption(Label::Label3, countLine(texts::missPrefix, 0));
    window_.setCaption(Label::Label4, countLine(texts::timePrefix, 60, texts::secondsUnit));
    clearCounts();
    Playing = 1;
    SecondsLeft = lastSecondShownAtStart;
    try {
        window_.setTimerInterval(tickMilliseconds);
    } catch (...) {
        // A game without a countdown could never end: go back to idle and let the error be shown.
        showIdleMenu(true);
        Playing = 0;
        showIdleLines();
        clearCounts();
        throw;
    }
    // Drawn only once the timer runs, so a failed start uses up no letter of the sequence.
    drawLetter();
}

void TypingGame::FormKeyPress(char Key) {
    if (Playing != 1) {
        return;
    }
    TypedKey = Key == '\0' ? std::string() : std::string(1, upperCased(Key));
    // A zero byte leaves TypedKey empty, which matches no letter and counts as a miss.
    if (window_.caption(Label::Label1) == TypedKey) {
        // The new letter is shown before the hit line changes, since that change announces the
        // letter then on show.
        drawLetter();
        ++HitCount;
        window_.setCaption(Label::Label2, countLine(texts::hitPrefix, HitCount));
    } else {
        ++MissCount;
        window_.setCaption(Label::Label3, countLine(texts::missPrefix, MissCount));
    }
}

void TypingGame::Timer1Timer() {
    // Ticks 1 to 59 show 59 down to 1; tick 60 finds zero and ends the game.
    if (SecondsLeft != 0) {
        window_.setCaption(Label::Label4,
                           countLine(texts::timePrefix, SecondsLeft, texts::secondsUnit));
        --SecondsLeft;
        return;
    }
    window_.setCaption(Label::Label4, countLine(texts::timePrefix, 0, texts::secondsUnit));
    window_.setTimerInterval(0);
    // Must come before showIdleLines, which overwrites both counts.
    std::string summary = window_.caption(Label::Label2);
    summary += texts::summarySeparator;
    summary += window_.caption(Label::Label3);
    window_.showMessage(summary, texts::summaryTitle);
    showIdleMenu(true);
    showIdleLines();
    clearCounts();
    Playing = 0;
}

void TypingGame::K3Click() {
    showIdleMenu(true);
    window_.setTimerInterval(0);
    Playing = 0;
    showIdleLines();
    clearCounts();
}

} // namespace game
