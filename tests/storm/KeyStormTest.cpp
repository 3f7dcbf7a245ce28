// Everything a keyboard, an input method or a stuck key can send, on the real window, mixed with
// the menu commands, ticks and boxes of a drill left running. After every step the counts must
// have moved by exactly the bytes a reference makes of what reached the game, and everything
// shown must agree with the drill being idle or running. The random source is seeded: the seed is
// printed, and MOJIPON_STORM_SEED replays another.
#include "Cp932.h"
#include "DesktopCommands.h"
#include "DrillProbe.h"
#include "Keystrokes.h"
#include "ModalBoxCloser.h"
#include "TForm1.h"
#include "TypedText.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr unsigned defaultSeed = 20240607;
constexpr int stormSteps = 3000;

unsigned stormSeed() {
    bool given = false;
    const unsigned seed = qEnvironmentVariable("MOJIPON_STORM_SEED").toUInt(&given);
    return given ? seed : defaultSeed;
}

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

class KeyStormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<DrillProbe> probe;
    unsigned seed = stormSeed();
    std::mt19937 random{seed};
    RandomText texts{random};
    RandomKeys keys{random, texts};

    QString failure; // the first thing that went wrong, with where
    int stepNumber = 0;
    QString doing;             // the step under way, for the failure message
    bool gameOn = false;       // whether the game should be running
    long long judgedSince = 0; // bytes the reference makes of what reached the game since Start
    long long judgedTotal = 0; // over the whole storm
    long long sentUnits = 0;   // UTF-16 units sent as key texts and commits
    int summaries = 0;
    int aboutBoxes = 0;

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    bool check(bool holds, const QString& what) {
        if (!holds && failure.isEmpty()) {
            failure = QStringLiteral("seed %1, step %2 (%3): %4")
                          .arg(seed)
                          .arg(stepNumber)
                          .arg(doing, what);
        }
        return holds;
    }

    QWindow* window() const { return form->windowHandle(); }

    void choose(const char* actionName) {
        probe->part<QAction>(actionName)->trigger();
        QCoreApplication::processEvents();
    }

    // Sends something and checks that the counts moved by exactly the bytes it must reach the
    // game with, and that hits came only where the letter on show allows them.
    void deliver(const TypedText& typed, bool reachesGame, const std::function<void()>& send) {
        const bool wasRunning = probe->running();
        const int hitsBefore = probe->hits();
        const int judgedBefore = probe->judged();
        const QString letter = probe->letterShown();
        sentUnits += typed.text.size();
        send();
        check(probe->running() == wasRunning, QStringLiteral("an input changed whether it runs"));
        const bool counted = reachesGame && wasRunning;
        const auto bytes = counted ? static_cast<int>(typed.bytes.size()) : 0;
        check(probe->judged() - judgedBefore == bytes,
              QStringLiteral("%1 bytes judged for %2, not %3")
                  .arg(probe->judged() - judgedBefore)
                  .arg(described(typed.text))
                  .arg(bytes));
        if (!counted || bytes == 0) {
            return;
        }
        judgedSince += bytes;
        judgedTotal += bytes;
        const int newHits = probe->hits() - hitsBefore;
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

    // Where the keyboard's keys go: on a desktop the drill's window keeps the keyboard while its
    // menus are open, and the toolkit hands the keys to an open menu.
    QWindow* keyboard() const { return window(); }

    // Between a player's actions the event loop runs: menus open and close, windows are
    // activated, labels repaint, and the countdown may tick.
    void letEventsRun() { QCoreApplication::processEvents(); }

    // A desktop hands the keyboard back to the window once a box has closed.
    void settle() {
        check(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window(); }, 2000),
              QStringLiteral("the keyboard does not come back to the window"));
    }

    void typeKey() {
        const Keystroke key = keys.any();
        doing = QStringLiteral("typing ") + described(key);
        QWindow* to = keyboard();
        deliver(key.typed, key.reachesGame, [&] { click(to, key); });
    }

    // A stuck key: hundreds of repeats, each a release and a press marked as repeats, as the X
    // server sends them; some repeats are compressed into one event carrying several characters.
    void holdKey(QWindow* to, const Keystroke& key, int repeats, bool reachesGame) {
        deliver(key.typed, reachesGame, [&] { press(to, key); });
        for (int repeat = 0; repeat < repeats && failure.isEmpty(); ++repeat) {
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
    void holdAlt(QWindow* to, int repeats) {
        deliver({}, false, [&] {
            press(to, alt());
            for (int repeat = 0; repeat < repeats; ++repeat) {
                press(to, alt(), true);
            }
            release(to, alt());
        });
    }

    void holdRandomKey() {
        const Keystroke key = between(0, 2) == 0 ? keys.any() : keys.character();
        const int repeats = between(100, 500);
        doing = QStringLiteral("holding %1 for %2 repeats").arg(described(key)).arg(repeats);
        holdKey(keyboard(), key, repeats, key.reachesGame);
    }

    // What an input method hands over: a commit, a pre-edit string still being composed (never
    // judged), both at once, a commit replacing text around the cursor, or nothing at all.
    struct Composition {
        std::unique_ptr<QInputMethodEvent> event;
        TypedText committed;
    };

    Composition randomComposition() {
        const int length = between(0, 29) == 0 ? between(1000, 5000) : between(1, 8);
        TypedText commit = texts.characters(length);
        const QString preedit = texts.characters(between(1, 6)).text;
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

    void compose(QObject* to, bool reachesGame) {
        if (to == nullptr) {
            return; // no window has the focus: an input context has nowhere to commit
        }
        const Composition made = randomComposition();
        deliver(made.committed, reachesGame,
                [&] { QCoreApplication::sendEvent(to, made.event.get()); });
    }

    void inputMethod() {
        doing = QStringLiteral("an input method's event");
        // An input context hands its text to the focus object, which is the window itself.
        QObject* to = QGuiApplication::focusObject();
        check(to == form.get(),
              QStringLiteral("the input method's focus object is not the window"));
        compose(to, true);
    }

    // F10 or Alt puts the menu bar in charge of the keyboard; nothing typed then is judged, and
    // Escape gives the keyboard back.
    void menuExcursion() {
        QWindow* to = keyboard();
        switch (between(0, 2)) {
        case 0:
            doing = QStringLiteral("F10");
            deliver({}, false, [&] { click(to, f10()); });
            break;
        case 1:
            doing = QStringLiteral("Alt pressed and let go");
            deliver({}, false, [&] { click(to, alt()); });
            break;
        default:
            doing = QStringLiteral("Alt held");
            holdAlt(to, between(20, 100));
            break;
        }
        check(probe->inMenuMode(), QStringLiteral("no menu mode"));
        for (int inputs = between(1, 8); inputs > 0 && failure.isEmpty(); --inputs) {
            letEventsRun();
            inMenuMode();
        }
        if (probe->running() && between(0, 4) == 0) {
            doing = QStringLiteral("the last tick in menu mode");
            endGame();
            settle();
        } else {
            doing = QStringLiteral("Escape out of menu mode");
            for (int tries = 0; tries < 4 && probe->inMenuMode(); ++tries) {
                letEventsRun();
                deliver(escape().typed, false, [&] { click(keyboard(), escape()); });
            }
        }
        check(!probe->inMenuMode(), QStringLiteral("still in menu mode"));
        // The offscreen platform gives an opening menu the focus and leaves no window with it
        // once the menu closes; a desktop never took it from the drill's window.
        if (QGuiApplication::focusWindow() == nullptr) {
            form->activateWindow();
        }
        settle();
    }

    void inMenuMode() {
        QWindow* to = keyboard();
        switch (between(0, 6)) {
        case 0:
        case 1: {
            const Keystroke key = keys.character();
            doing = QStringLiteral("in menu mode, typing ") + described(key);
            deliver(key.typed, false, [&] { click(to, key); });
            break;
        }
        case 2: {
            const Keystroke key = keys.character();
            doing = QStringLiteral("in menu mode, holding ") + described(key);
            holdKey(to, key, between(20, 200), false);
            break;
        }
        case 3: {
            const Keystroke key = keys.menuNavigation();
            doing = QStringLiteral("in menu mode, moving with ") + described(key);
            deliver({}, false, [&] { click(to, key); });
            break;
        }
        case 4:
            doing = QStringLiteral("in menu mode, F10");
            deliver({}, false, [&] { click(to, f10()); });
            break;
        case 5:
            doing = QStringLiteral("in menu mode, an input method's event to its focus object");
            compose(QGuiApplication::focusObject(), false);
            break;
        default:
            doing = QStringLiteral("in menu mode, an input method's event to the window");
            compose(form.get(), false);
            break;
        }
    }

    void startOrAbort() {
        if (probe->part<QAction>("K2")->isVisible()) {
            doing = QStringLiteral("Start");
            choose("K2");
            gameOn = true;
        } else {
            doing = QStringLiteral("Abort");
            choose("K3");
            gameOn = false;
        }
        judgedSince = 0;
        settle();
    }

    void tick() { QMetaObject::invokeMethod(form.get(), "Timer1Timer"); }

    void tickToTheEnd() {
        for (int ticks = 0; ticks <= 60 && probe->running(); ++ticks) {
            tick();
        }
    }

    // Ticks up to the last one, whose summary box the closer answers.
    void endGame() {
        const int summariesBefore = summaries;
        tickToTheEnd();
        check(!probe->running(), QStringLiteral("the game outlived its last tick"));
        check(summaries == summariesBefore + 1,
              QStringLiteral("%1 summaries for one game").arg(summaries - summariesBefore));
    }

    void ticks() {
        if (!probe->running()) {
            return startOrAbort();
        }
        if (between(0, 3) == 0) {
            doing = QStringLiteral("ticking to the end");
            endGame();
            settle();
            return;
        }
        doing = QStringLiteral("ticking");
        const int left = form->typingGame().secondsLeft();
        for (int ticks = between(0, std::min(left, 15)); ticks > 0; --ticks) {
            tick();
        }
    }

    void aboutBox() {
        doing = QStringLiteral("About");
        const int before = aboutBoxes;
        choose("M_Ver");
        check(aboutBoxes == before + 1, QStringLiteral("no About box"));
        settle();
    }

    // Run by the closer while a box is open: keys sent to the main window's QWindow must be
    // refused by the box's modality, and keys sent to the box are the box's.
    void underBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const QString around = doing;
        doing = around + QStringLiteral(", under the box ") + box->windowTitle();
        const bool summary = box->windowTitle() == QStringLiteral("終了");
        if (summary) {
            ++summaries;
            check(probe->running(), QStringLiteral("not running while its summary is open"));
            check(!probe->part<QTimer>("Timer1")->isActive(),
                  QStringLiteral("the timer runs under the summary"));
            check(probe->part<QLabel>("Label4")->text() == QStringLiteral("のこり時間：0秒"),
                  QStringLiteral("the time line does not show 0"));
            check(box->text() == QStringLiteral("正解数：%1\nまちがえた数：%2")
                                     .arg(probe->hits())
                                     .arg(probe->misses()),
                  QStringLiteral("the summary reads ") + box->text());
            check(probe->judged() == judgedSince,
                  QStringLiteral("%1 judged in the game, the reference says %2")
                      .arg(probe->judged())
                      .arg(judgedSince));
        } else {
            ++aboutBoxes;
            check(box->windowTitle() == QStringLiteral("バージョン情報"),
                  QStringLiteral("an unknown box"));
        }
        for (int inputs = between(3, 30); inputs > 0 && failure.isEmpty(); --inputs) {
            keysUnderBox(box->windowHandle());
        }
        if (summary) {
            // The box closes next and the game returns to idle.
            gameOn = false;
            judgedSince = 0;
        } else if (probe->running() && between(0, 2) == 0) {
            ticksUnderAbout();
        }
        doing = around;
    }

    void keysUnderBox(QWindow* boxWindow) {
        switch (between(0, 4)) {
        case 0: {
            const Keystroke key = between(0, 3) == 0   ? f10()
                                  : between(0, 2) == 0 ? alt()
                                                       : keys.any();
            deliver(key.typed, false, [&] { click(window(), key); });
            break;
        }
        case 1:
            holdKey(window(), keys.character(), between(100, 300), false);
            break;
        case 2: {
            const Keystroke key = keys.character();
            deliver(key.typed, false, [&] { click(boxWindow, key); });
            break;
        }
        default:
            // Until the box has been activated, the window is still the focus object.
            compose(QGuiApplication::focusObject(), false);
            break;
        }
    }

    // The countdown goes on under the About box; its last tick opens the summary on top.
    void ticksUnderAbout() {
        const int left = form->typingGame().secondsLeft();
        if (left > 0 && between(0, 1) == 0) {
            for (int ticks = between(1, std::min(left, 10)); ticks > 0; --ticks) {
                tick();
            }
            return;
        }
        // The closer that answered this box is busy until it returns; another answers the next.
        ModalBoxCloser summaryCloser;
        summaryCloser.beforeClosing = [this] { underBox(); };
        endGame();
    }

    void stormStep() {
        const int pick = between(0, 99);
        if (!probe->running() && pick < 30) {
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
        if (!failure.isEmpty()) {
            return;
        }
        check(probe->running() == gameOn,
              QString::fromLatin1(gameOn ? "idle, should be running" : "running, should be idle"));
        const QString disagreement = probe->disagreement();
        check(disagreement.isEmpty(), disagreement);
        check(probe->judged() == judgedSince,
              QStringLiteral("%1 judged in the game, the reference says %2")
                  .arg(probe->judged())
                  .arg(judgedSince));
    }

private slots:
    void init() {
        ui::ShellCommands commands = app::desktopCommands();
        commands.exit = [this] { check(false, QStringLiteral("Exit was chosen")); };
        form = std::make_unique<TForm1>(std::move(commands));
        probe = std::make_unique<DrillProbe>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        probe.reset();
        form.reset();
    }

    void everyByteValueArrivesAsTheBytesOfItsCharacter_data() {
        QTest::addColumn<bool>("asCodePage");
        QTest::newRow("as a Latin-1 character") << false;
        QTest::newRow("as the code page's own single-byte character") << true;
    }

    void everyByteValueArrivesAsTheBytesOfItsCharacter() {
        QFETCH(bool, asCodePage);
        choose("K2");
        for (int value = 0; value < 256; ++value) {
            TypedText typed;
            const auto byte = static_cast<char>(value);
            if (value < 0x80) {
                typed = {QString(QChar(static_cast<char16_t>(value))), std::string(1, byte)};
            } else if (!asCodePage) {
                typed = {QString(QChar(static_cast<char16_t>(value))),
                         cp932::fromCodePoint(static_cast<char32_t>(value))};
            } else if (value >= 0xA1 && value <= 0xDF) {
                // Half-width katakana U+FF61..U+FF9F are the single bytes A1..DF.
                typed = {QString(QChar(static_cast<char16_t>(0xFF61 + value - 0xA1))),
                         std::string(1, byte)};
            } else {
                continue; // a lead byte, or no character of the code page on its own
            }
            // With the first byte it must arrive as on show, it hits exactly when it arrives
            // unchanged; NUL is judged as the empty text.
            const char first = typed.bytes[0];
            form->setCaption(game::Label::Label1,
                             first == '\0' ? std::string() : std::string(1, upperCased(first)));
            const int hitsBefore = probe->hits();
            const int judgedBefore = probe->judged();
            click(window(), {0, Qt::NoModifier, typed, true});
            const QByteArray which = QByteArray::number(value, 16);
            QVERIFY2(probe->judged() - judgedBefore == static_cast<int>(typed.bytes.size()), which);
            QVERIFY2(probe->hits() - hitsBefore >= 1, which);
            if (typed.bytes.size() == 1) {
                QVERIFY2(probe->hits() - hitsBefore == 1, which);
            }
        }
    }

    // An input context commits to the focus object, and a box's window takes the focus only once
    // it has been activated, some time after it opens: a commit in between reaches the drill's
    // window, which must refuse it as it refuses keys.
    void aCommitReachingTheWindowUnderABoxIsNotJudged_data() {
        QTest::addColumn<bool>("summary");
        QTest::newRow("About box") << false;
        QTest::newRow("summary box") << true;
    }

    void aCommitReachingTheWindowUnderABoxIsNotJudged() {
        QFETCH(bool, summary);
        ModalBoxCloser closer;
        int judgedUnderBox = -1;
        closer.beforeClosing = [&] {
            const int before = probe->judged();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("a"));
            QCoreApplication::sendEvent(form.get(), &commit);
            judgedUnderBox = probe->judged() - before;
        };
        choose("K2");
        if (summary) {
            tickToTheEnd();
        } else {
            choose("M_Ver");
        }
        QCOMPARE(closer.seen.size(), 1u);
        QCOMPARE(judgedUnderBox, 0);
    }

    // Losing the keyboard to another window ends menu mode. When the window comes back, the
    // keyboard must come back to the game, not to a menu bar that no longer drives the menu.
    void menuModeEndsWhenTheWindowLosesTheKeyboard_data() {
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<bool>("toTheSummary");
        QTest::newRow("menu bar, the last tick") << false << true;
        QTest::newRow("open menu, the last tick") << true << true;
        QTest::newRow("menu bar, another window") << false << false;
    }

    void menuModeEndsWhenTheWindowLosesTheKeyboard() {
        QFETCH(bool, menuOpen);
        QFETCH(bool, toTheSummary);
        ModalBoxCloser closer;
        choose("K2");
        click(window(), f10());
        if (menuOpen) {
            click(QGuiApplication::focusWindow(), {Qt::Key_Down, Qt::NoModifier, {}, false});
        }
        QVERIFY(probe->inMenuMode());
        if (toTheSummary) {
            tickToTheEnd();
            QCOMPARE(closer.seen.size(), 1u);
            choose("K2");
        } else {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            form->activateWindow();
        }
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        click(QGuiApplication::focusWindow(), {Qt::Key_X, Qt::NoModifier, {"x", "x"}, true});
        QCOMPARE(probe->judged(), 1);
        QVERIFY(!probe->inMenuMode());
    }

    void aStormKeepsTheCountsAndTheState() {
        qInfo("key storm seed %u (MOJIPON_STORM_SEED replays another)", seed);
        ModalBoxCloser closer;
        closer.beforeClosing = [this] { underBox(); };
        QElapsedTimer clock;
        clock.start();
        for (stepNumber = 0; stepNumber < stormSteps && failure.isEmpty(); ++stepNumber) {
            stormStep();
        }
        qInfo("%d steps in %lld ms: %lld units sent, %lld bytes judged, %d summaries, %d About "
              "boxes",
              stepNumber, static_cast<long long>(clock.elapsed()), sentUnits, judgedTotal,
              summaries, aboutBoxes);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(summaries > 0);
        QVERIFY(aboutBoxes > 0);
    }
};

QTEST_MAIN(KeyStormTest)
#include "KeyStormTest.moc"
