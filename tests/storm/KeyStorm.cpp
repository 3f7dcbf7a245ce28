#include "KeyStorm.h"

#include "AccessibleMenuItem.h"
#include "ModalBoxCloser.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

QString described(const QString& text) {
    QStringList units;
    for (const QChar unit : text.left(12)) {
        units << QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 12) {
        units << QStringLiteral("… (%1 units)").arg(text.size());
    }
    return QStringLiteral("[") + units.join(u' ') + QStringLiteral("]");
}

QString described(const Keystroke& key) {
    return QStringLiteral("key %1 modifiers %2 text %3")
        .arg(key.code, 0, 16)
        .arg(key.modifiers.toInt(), 0, 16)
        .arg(described(key.typed.text));
}

// The letter a byte matches once upper-cased, as the label would show it.
QString shownAs(char byte) {
    return QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(upperCased(byte)))));
}

} // namespace

KeyStorm::KeyStorm(Drill& drill, unsigned seed) : drill_(drill), seed_(seed), random_(seed) {}

int KeyStorm::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool KeyStorm::check(bool holds, const QString& what) {
    if (!holds && failure_.isEmpty()) {
        failure_ = QStringLiteral("seed %1, step %2 (%3): %4")
                       .arg(seed_)
                       .arg(tally_.steps)
                       .arg(doing_, what);
    }
    return holds;
}

QString KeyStorm::run(int steps) {
    ModalBoxCloser closer;
    closer.beforeClosing = [this] { underBox(); };
    for (; tally_.steps < steps && failure_.isEmpty(); ++tally_.steps) {
        step();
    }
    return failure_;
}

// Sends something and checks that the counts moved by exactly the bytes it must reach the game
// with, and that hits came only where the letter on show allows them.
void KeyStorm::deliver(const TypedText& typed, bool reachesGame,
                       const std::function<void()>& send) {
    const bool wasRunning = drill_.running();
    const int hitsBefore = drill_.hits();
    const int judgedBefore = drill_.judged();
    const QString letter = drill_.letterShown();
    tally_.sentUnits += typed.text.size();
    send();
    check(drill_.running() == wasRunning, QStringLiteral("an input changed whether it runs"));
    const bool counted = reachesGame && wasRunning;
    const auto bytes = counted ? static_cast<int>(typed.bytes.size()) : 0;
    check(drill_.judged() - judgedBefore == bytes, QStringLiteral("%1 bytes judged for %2, not %3")
                                                       .arg(drill_.judged() - judgedBefore)
                                                       .arg(described(typed.text))
                                                       .arg(bytes));
    if (bytes == 0) {
        return;
    }
    judgedSince_ += bytes;
    tally_.judgedBytes += bytes;
    const int newHits = drill_.hits() - hitsBefore;
    const bool firstHits = letter == shownAs(typed.bytes[0]);
    if (bytes == 1) {
        check(newHits == (firstHits ? 1 : 0),
              QStringLiteral("%1 hits for byte %2 with %3 on show")
                  .arg(newHits)
                  .arg(static_cast<unsigned char>(typed.bytes[0]), 0, 16)
                  .arg(letter));
        return;
    }
    // After a hit the next letter is drawn at random; only letter bytes can hit it.
    const auto letters = std::count_if(typed.bytes.begin(), typed.bytes.end(), isLetter);
    check(newHits >= (firstHits ? 1 : 0) && newHits <= letters,
          QStringLiteral("%1 hits for %2 bytes holding %3 letters, the first %4")
              .arg(newHits)
              .arg(bytes)
              .arg(letters)
              .arg(firstHits ? "a hit" : "a miss"));
}

// Between a player's actions the event loop runs: menus open and close, windows are activated,
// labels repaint, and the countdown may tick.
void KeyStorm::letEventsRun() {
    QCoreApplication::processEvents();
}

// A desktop hands the keyboard back to the window once a box has closed.
void KeyStorm::settle() {
    check(
        QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == drill_.window(); }, 2000),
        QStringLiteral("the keyboard does not come back to the window"));
}

void KeyStorm::step() {
    const int pick = between(0, 99);
    if (!drill_.running() && pick < 30) {
        startOrAbort();
    } else if (pick < 35) {
        typeKey();
    } else if (pick < 47) {
        holdRandomKey();
    } else if (pick < 72) {
        inputMethod();
    } else if (pick < 80) {
        menuExcursion();
    } else if (pick < 82) {
        startOrAbort();
    } else if (pick < 95) {
        ticks();
    } else {
        aboutBox();
    }
    letEventsRun();
    if (!failure_.isEmpty()) {
        return;
    }
    check(drill_.running() == gameOn_,
          QString::fromLatin1(gameOn_ ? "idle, should be running" : "running, should be idle"));
    const QString disagreement = drill_.disagreement();
    check(disagreement.isEmpty(), disagreement);
    check(drill_.judged() == judgedSince_, QStringLiteral("%1 judged in the game, the reference "
                                                          "says %2")
                                               .arg(drill_.judged())
                                               .arg(judgedSince_));
}

// On a desktop the drill's window keeps the keyboard while its menus are open, and the toolkit
// hands the keys to an open menu: every key goes to the window.
void KeyStorm::typeKey() {
    const Keystroke key = keys_.any();
    doing_ = QStringLiteral("typing ") + described(key);
    deliver(key.typed, key.reachesGame, [&] { click(drill_.window(), key); });
}

// A stuck key: hundreds of repeats, each a release and a press marked as repeats, as the X server
// sends them; some repeats are compressed into one event carrying several characters.
void KeyStorm::holdKey(QWindow* to, const Keystroke& key, int repeats, bool reachesGame) {
    deliver(key.typed, reachesGame, [&] { press(to, key); });
    for (int repeat = 0; repeat < repeats && failure_.isEmpty(); ++repeat) {
        Keystroke again = key;
        if (between(0, 9) == 0 && !key.typed.pairsWith(key.typed)) {
            for (int more = between(1, 7); more > 0; --more) {
                again.typed.append(key.typed);
            }
        }
        deliver(again.typed, reachesGame, [&] {
            release(to, key, true);
            press(to, again, true);
        });
    }
    release(to, key);
}

// X repeats no modifier key; a desktop that does (Windows) repeats the press alone.
void KeyStorm::holdAlt(QWindow* to, int repeats) {
    deliver({}, false, [&] {
        press(to, alt());
        for (int repeat = 0; repeat < repeats; ++repeat) {
            press(to, alt(), true);
        }
        release(to, alt());
    });
}

void KeyStorm::holdRandomKey() {
    const Keystroke key = between(0, 2) == 0 ? keys_.any() : keys_.character();
    const int repeats = between(100, 500);
    doing_ = QStringLiteral("holding %1 for %2 repeats").arg(described(key)).arg(repeats);
    holdKey(drill_.window(), key, repeats, key.reachesGame);
}

// What an input method hands over: a commit, a pre-edit string still being composed (never
// judged), both at once, a commit replacing text around the cursor, or nothing at all.
KeyStorm::Composition KeyStorm::randomComposition() {
    const int length = between(0, 29) == 0 ? between(1000, 5000) : between(1, 8);
    const TypedText commit = texts_.characters(length);
    const QString preedit = texts_.characters(between(1, 6)).text;
    const QList<QInputMethodEvent::Attribute> cursor{
        {QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1}};
    const int kind = between(0, 19);
    Composition made;
    if (kind < 12) {
        made.event = std::make_unique<QInputMethodEvent>();
        made.event->setCommitString(commit.text);
        made.committed = commit;
    } else if (kind < 16) {
        made.event = std::make_unique<QInputMethodEvent>(preedit, cursor);
    } else if (kind < 18) {
        made.event = std::make_unique<QInputMethodEvent>(preedit, cursor);
        made.event->setCommitString(commit.text);
        made.committed = commit;
    } else if (kind < 19) {
        made.event = std::make_unique<QInputMethodEvent>();
        made.event->setCommitString(commit.text, -1, 1);
        made.committed = commit;
    } else {
        made.event = std::make_unique<QInputMethodEvent>();
    }
    return made;
}

void KeyStorm::compose(QObject* to, bool reachesGame) {
    if (to == nullptr) {
        return; // no window has the focus: an input context has nowhere to commit
    }
    const Composition made = randomComposition();
    deliver(made.committed, reachesGame,
            [&] { QCoreApplication::sendEvent(to, made.event.get()); });
}

void KeyStorm::inputMethod() {
    doing_ = QStringLiteral("an input method's event");
    // An input context hands its text to the focus object, which is the window itself.
    QObject* to = QGuiApplication::focusObject();
    check(to == &drill_.form(),
          QStringLiteral("the input method's focus object is not the window"));
    compose(to, true);
}

// F10 or Alt puts the menu bar in charge of the keyboard; nothing typed then is judged, and
// Escape, or the summary box taking the keyboard, ends it.
void KeyStorm::menuExcursion() {
    QWindow* to = drill_.window();
    switch (between(0, 2)) {
    case 0:
        doing_ = QStringLiteral("F10");
        deliver({}, false, [&] { click(to, f10()); });
        break;
    case 1:
        doing_ = QStringLiteral("Alt pressed and let go");
        deliver({}, false, [&] { click(to, alt()); });
        break;
    default:
        doing_ = QStringLiteral("Alt held");
        holdAlt(to, between(20, 100));
        break;
    }
    check(drill_.inMenuMode(), QStringLiteral("no menu mode"));
    for (int inputs = between(1, 8); inputs > 0 && failure_.isEmpty(); --inputs) {
        letEventsRun();
        inMenuMode();
    }
    if (drill_.running() && between(0, 4) == 0) {
        doing_ = QStringLiteral("the last tick in menu mode");
        endGame();
    } else {
        doing_ = QStringLiteral("Escape out of menu mode");
        for (int tries = 0; tries < 4 && drill_.inMenuMode(); ++tries) {
            letEventsRun();
            deliver(escape().typed, false, [&] { click(to, escape()); });
        }
    }
    check(!drill_.inMenuMode(), QStringLiteral("still in menu mode"));
    // The offscreen platform gives an opening menu the focus and leaves no window with it once
    // the menu closes; on a desktop the drill's window never lost it.
    if (QGuiApplication::focusWindow() == nullptr) {
        drill_.form().activateWindow();
    }
    settle();
}

// Keys that type or move around the menus, but never one that chooses an item.
void KeyStorm::inMenuMode() {
    QWindow* to = drill_.window();
    switch (between(0, 6)) {
    case 0:
    case 1: {
        const Keystroke key = keys_.character();
        doing_ = QStringLiteral("in menu mode, typing ") + described(key);
        deliver(key.typed, false, [&] { click(to, key); });
        break;
    }
    case 2: {
        const Keystroke key = keys_.character();
        doing_ = QStringLiteral("in menu mode, holding ") + described(key);
        holdKey(to, key, between(20, 200), false);
        break;
    }
    case 3: {
        const Keystroke key = keys_.menuNavigation();
        doing_ = QStringLiteral("in menu mode, moving with ") + described(key);
        deliver({}, false, [&] { click(to, key); });
        break;
    }
    case 4:
        doing_ = QStringLiteral("in menu mode, F10");
        deliver({}, false, [&] { click(to, f10()); });
        break;
    case 5:
        doing_ = QStringLiteral("in menu mode, an input method's event to its focus object");
        compose(QGuiApplication::focusObject(), false);
        break;
    default:
        doing_ = QStringLiteral("in menu mode, an input method's event to the window");
        compose(&drill_.form(), false);
        break;
    }
}

void KeyStorm::startOrAbort() {
    if (drill_.part<QAction>("K2")->isVisible()) {
        doing_ = QStringLiteral("Start");
        drill_.choose("K2");
        gameOn_ = true;
    } else {
        doing_ = QStringLiteral("Abort");
        drill_.choose("K3");
        gameOn_ = false;
    }
    judgedSince_ = 0;
    settle();
}

// Ticks up to the last one, whose summary box the closer answers.
void KeyStorm::endGame() {
    const int summariesBefore = tally_.summaries;
    drill_.tickToTheEnd();
    check(!drill_.running(), QStringLiteral("the game outlived its last tick"));
    check(tally_.summaries == summariesBefore + 1,
          QStringLiteral("%1 summaries for one game").arg(tally_.summaries - summariesBefore));
}

void KeyStorm::ticks() {
    if (!drill_.running()) {
        return startOrAbort();
    }
    if (between(0, 3) == 0) {
        doing_ = QStringLiteral("ticking to the end");
        endGame();
        settle();
        return;
    }
    doing_ = QStringLiteral("ticking");
    for (int ticks = between(0, std::min(drill_.secondsLeft(), 15)); ticks > 0; --ticks) {
        drill_.tick();
    }
}

void KeyStorm::aboutBox() {
    doing_ = QStringLiteral("About");
    const int before = tally_.aboutBoxes;
    drill_.choose("M_Ver");
    check(tally_.aboutBoxes == before + 1, QStringLiteral("no About box"));
    settle();
}

// Run by a closer while a box is open: input for the drill's window must be refused under the
// box, and keys sent to the box are the box's.
void KeyStorm::underBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QString around = doing_;
    doing_ = around + QStringLiteral(", under the box ") + box->windowTitle();
    const bool summary = box->windowTitle() == QStringLiteral("終了");
    if (summary) {
        ++tally_.summaries;
        check(drill_.running(), QStringLiteral("not running while its summary is open"));
        check(!drill_.part<QTimer>("Timer1")->isActive(),
              QStringLiteral("the timer runs under the summary"));
        check(drill_.part<QLabel>("Label4")->text() == QStringLiteral("のこり時間：0秒"),
              QStringLiteral("the time line does not show 0"));
        check(box->text() == QStringLiteral("正解数：%1\nまちがえた数：%2")
                                 .arg(drill_.hits())
                                 .arg(drill_.misses()),
              QStringLiteral("the summary reads ") + box->text());
        check(drill_.judged() == judgedSince_,
              QStringLiteral("%1 judged in the game, the reference says %2")
                  .arg(drill_.judged())
                  .arg(judgedSince_));
    } else {
        ++tally_.aboutBoxes;
        check(box->windowTitle() == QStringLiteral("バージョン情報"),
              QStringLiteral("an unknown box"));
    }
    for (int inputs = between(3, 30); inputs > 0 && failure_.isEmpty(); --inputs) {
        inputUnderBox(box->windowHandle());
    }
    if (summary) {
        // The box closes next and the game returns to idle.
        gameOn_ = false;
        judgedSince_ = 0;
    } else if (drill_.running() && between(0, 2) == 0) {
        ticksUnderAbout();
    }
    doing_ = around;
}

void KeyStorm::inputUnderBox(QWindow* boxWindow) {
    switch (between(0, 5)) {
    case 0: {
        const Keystroke key = between(0, 3) == 0 ? f10() : between(0, 2) == 0 ? alt() : keys_.any();
        deliver(key.typed, false, [&] { click(drill_.window(), key); });
        break;
    }
    case 1:
        holdKey(drill_.window(), keys_.character(), between(100, 300), false);
        break;
    case 2: {
        // Only keys that type: Enter, Space or Escape would close the box under the closer.
        const Keystroke key = keys_.character();
        deliver(key.typed, false, [&] { click(boxWindow, key); });
        break;
    }
    case 4:
        commandUnderBox();
        break;
    default:
        // Until the box has been activated, the drill's window is still the focus object.
        compose(QGuiApplication::focusObject(), false);
        break;
    }
}

// A menu command chosen while a box is open, as a screen reader or a switch device can, or by a
// direct trigger: the box holds the program, so the command reads as disabled and nothing runs.
void KeyStorm::commandUnderBox() {
    static constexpr std::array names{"K2", "K3", "Exit1", "M_Ver"};
    const char* name = names[static_cast<std::size_t>(between(0, names.size() - 1))];
    const bool asScreenReader = between(0, 1) == 0;
    const QString around = doing_;
    doing_ = around + QStringLiteral(", choosing %1 by %2")
                          .arg(QString::fromLatin1(name),
                               QString::fromLatin1(asScreenReader ? "accessibility" : "trigger"));
    const QAction& command = *drill_.part<QAction>(name);
    ++tally_.commandsUnderBoxes;
    check(accessibleMenuItem(command)->state().disabled,
          QStringLiteral("the command reads as enabled"));
    const QString before =
        drill_.disagreement() + drill_.letterShown() + drill_.part<QLabel>("Label4")->text();
    const bool wasRunning = drill_.running();
    const int judgedBefore = drill_.judged();
    // A command that ran would open its box here; this closer answers it, so the storm goes on
    // to report it. The box the command is chosen under is not its.
    ModalBoxCloser boxOfTheCommand(QApplication::activeModalWidget());
    deliver({}, false, [&] {
        if (asScreenReader) {
            pressLikeAScreenReader(command);
        } else {
            drill_.part<QAction>(name)->trigger();
        }
        letEventsRun();
    });
    check(boxOfTheCommand.seen.empty(), QStringLiteral("the command opened a box"));
    check(drill_.running() == wasRunning && drill_.judged() == judgedBefore &&
              drill_.disagreement() + drill_.letterShown() +
                      drill_.part<QLabel>("Label4")->text() ==
                  before,
          QStringLiteral("the command ran"));
    doing_ = around;
}

// The countdown goes on under the About box; its last tick opens the summary on top.
void KeyStorm::ticksUnderAbout() {
    const int left = drill_.secondsLeft();
    if (left > 0 && between(0, 1) == 0) {
        for (int ticks = between(1, std::min(left, 10)); ticks > 0; --ticks) {
            drill_.tick();
        }
        return;
    }
    // The closer that answered this box is busy until it returns; another answers the next.
    ModalBoxCloser summaryCloser;
    summaryCloser.beforeClosing = [this] { underBox(); };
    endGame();
}
