// Whatever a keyboard, an input method or a stuck key can send, on the real window: every byte
// value, the faults the storm found, and the seeded storm itself. MOJIPON_STORM_SEED replays the
// storm with another seed than the one it prints.
#include "KeyStorm.h"
#include "Cp932.h"
#include "DesktopCommands.h"
#include "Drill.h"
#include "Keystrokes.h"
#include "ModalBoxCloser.h"
#include "TForm1.h"
#include "TypedText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

constexpr unsigned defaultSeed = 20240607;
constexpr int stormSteps = 3000;

unsigned stormSeed() {
    bool given = false;
    const unsigned seed = qEnvironmentVariable("MOJIPON_STORM_SEED").toUInt(&given);
    return given ? seed : defaultSeed;
}

} // namespace

class KeyStormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<Drill> drill;

    QWindow* window() const { return form->windowHandle(); }

private slots:
    void init() {
        ui::ShellCommands commands = app::desktopCommands();
        commands.exit = [] { QFAIL("Exit is never chosen"); };
        form = std::make_unique<TForm1>(std::move(commands));
        drill = std::make_unique<Drill>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        drill.reset();
        form.reset();
    }

    void everyByteValueArrivesAsTheBytesOfItsCharacter_data() {
        QTest::addColumn<bool>("asCodePage");
        QTest::newRow("as a Latin-1 character") << false;
        QTest::newRow("as the code page's own single-byte character") << true;
    }

    void everyByteValueArrivesAsTheBytesOfItsCharacter() {
        QFETCH(bool, asCodePage);
        drill->choose("K2");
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
            const int hitsBefore = drill->hits();
            const int judgedBefore = drill->judged();
            click(window(), {0, Qt::NoModifier, typed, true});
            const QByteArray which = QByteArray::number(value, 16);
            QVERIFY2(drill->judged() - judgedBefore == static_cast<int>(typed.bytes.size()), which);
            QVERIFY2(drill->hits() - hitsBefore >= 1, which);
            if (typed.bytes.size() == 1) {
                QVERIFY2(drill->hits() - hitsBefore == 1, which);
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
            const int before = drill->judged();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("a"));
            QCoreApplication::sendEvent(form.get(), &commit);
            judgedUnderBox = drill->judged() - before;
        };
        drill->choose("K2");
        if (summary) {
            drill->tickToTheEnd();
        } else {
            drill->choose("M_Ver");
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
        drill->choose("K2");
        click(window(), f10());
        if (menuOpen) {
            click(window(), {Qt::Key_Down, Qt::NoModifier, {}, false});
        }
        QVERIFY(drill->inMenuMode());
        QCOMPARE(QApplication::activePopupWidget() != nullptr, menuOpen);
        if (toTheSummary) {
            drill->tickToTheEnd();
            QCOMPARE(closer.seen.size(), 1u);
            drill->choose("K2");
        } else {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            form->activateWindow();
        }
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        click(window(), {Qt::Key_X, Qt::NoModifier, {"x", "x"}, true});
        QCOMPARE(drill->judged(), 1);
        QVERIFY(!drill->inMenuMode());
    }

    // No menu item has an accelerator, so no typed character chooses one. A NUL character
    // (from a layout that types it without Ctrl) in the Help menu, whose only item is Version
    // information, must choose nothing either.
    void aNulTypedInAnOpenMenuChoosesNothing() {
        ModalBoxCloser closer;
        click(window(), f10());
        click(window(), {Qt::Key_Right, Qt::NoModifier, {}, false});
        click(window(), {Qt::Key_Down, Qt::NoModifier, {}, false});
        QCOMPARE(QApplication::activePopupWidget(), drill->part<QMenu>("M_Help"));
        click(window(), {0, Qt::NoModifier, {QString(QChar(0)), {}}, false});
        QCoreApplication::processEvents();
        QCOMPARE(closer.seen.size(), 0u);
        QCOMPARE(QApplication::activePopupWidget(), drill->part<QMenu>("M_Help"));
    }

    void aStormKeepsTheCountsAndTheState() {
        const unsigned seed = stormSeed();
        qInfo("key storm seed %u", seed);
        KeyStorm storm(*drill, seed);
        QElapsedTimer clock;
        clock.start();
        const QString failure = storm.run(stormSteps);
        const KeyStorm::Tally& tally = storm.tally();
        qInfo("%d steps in %lld ms: %lld units sent, %lld bytes judged, %d summaries, %d About "
              "boxes, %d commands chosen under a box",
              tally.steps, static_cast<long long>(clock.elapsed()), tally.sentUnits,
              tally.judgedBytes, tally.summaries, tally.aboutBoxes, tally.commandsUnderBoxes);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(tally.steps, stormSteps);
        QVERIFY(tally.summaries > 0);
        QVERIFY(tally.aboutBoxes > 0);
        QVERIFY(tally.commandsUnderBoxes > 0);
    }
};

QTEST_MAIN(KeyStormTest)
#include "KeyStormTest.moc"
