#pragma once

#include "Drill.h"
#include "Keystrokes.h"
#include "TypedText.h"

#include <QInputMethodEvent>
#include <QString>

#include <functional>
#include <memory>
#include <random>

// A seeded storm of everything a keyboard, an input method or a stuck key can send, mixed with
// the menu commands, ticks and boxes of a drill left running. After every input the counts must
// have moved by exactly the bytes the reference makes of what reached the game; after every step
// everything shown must agree with the state the drill should be in.
class KeyStorm {
public:
    struct Tally {
        int steps = 0;
        long long sentUnits = 0;   // UTF-16 units sent as key texts and commits
        long long judgedBytes = 0; // bytes that reached the game
        int summaries = 0;
        int aboutBoxes = 0;
        int commandsUnderBoxes = 0; // menu commands chosen while a box was open
    };

    KeyStorm(Drill& drill, unsigned seed);

    // Runs the steps, or fewer if something goes wrong; returns the first failure, or nothing.
    QString run(int steps);
    const Tally& tally() const { return tally_; }

private:
    struct Composition {
        std::unique_ptr<QInputMethodEvent> event;
        TypedText committed;
    };

    int between(int low, int high);
    bool check(bool holds, const QString& what);
    void deliver(const TypedText& typed, bool reachesGame, const std::function<void()>& send);
    void letEventsRun();
    void settle();

    void step();
    void typeKey();
    void holdKey(QWindow* to, const Keystroke& key, int repeats, bool reachesGame);
    void holdAlt(QWindow* to, int repeats);
    void holdRandomKey();
    Composition randomComposition();
    void compose(QObject* to, bool reachesGame);
    void inputMethod();
    void menuExcursion();
    void inMenuMode();
    void startOrAbort();
    void endGame();
    void ticks();
    void aboutBox();
    void underBox();
    void inputUnderBox(QWindow* boxWindow);
    void commandUnderBox();
    void ticksUnderAbout();

    Drill& drill_;
    unsigned seed_;
    std::mt19937 random_;
    RandomText texts_{random_};
    RandomKeys keys_{random_, texts_};

    QString failure_;
    QString doing_;       // the step under way, for the failure message
    bool gameOn_ = false; // whether the game should be running
    int judgedSince_ = 0; // bytes the reference makes of what reached the game since Start
    Tally tally_;
};
