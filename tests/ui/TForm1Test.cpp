// The window as a player meets it: menus by visibility (a hidden item stays in the menu's list),
// keys built with the texts a real X server sends (QTest's own differ), input-method commits,
// label sizing and the modal summary. Parts are found by their object names.
#include "TForm1.h"
#include "AccessibleMenuItem.h"
#include "CommandsHeldByBox.h"
#include "FormParts.h"
#include "Ink.h"
#include "ModalBoxCloser.h"
#include "QtCp932.h"
#include "RefusedCountdown.h"

#include <QAccessible>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <optional>

namespace {

struct Key {
    int code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The ways to choose a menu command that a test can reach while a box is open.
enum class Path { Trigger, MenuKeys, Accessibility };

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Path)

class TForm1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    int exitsChosen = 0;
    int aboutsChosen = 0;

    template <typename T> T* part(const char* name) { return ::part<T>(*form, name); }
    QString shown(const char* labelName) { return ::shown(*form, labelName); }
    void choose(const char* actionName) { ::choose(*form, actionName); }
    void press(const Key& key) {
        QKeyEvent event(QEvent::KeyPress, key.code, key.modifiers, key.text);
        QCoreApplication::sendEvent(form.get(), &event);
    }
    void showLetterA() { form->setCaption(game::Label::Label1, "A"); }

private slots:
    void init() {
        exitsChosen = 0;
        aboutsChosen = 0;
        form = std::make_unique<TForm1>(ui::ShellCommands{
            .exit = [this] { ++exitsChosen; },
            .about = [this](game::GameWindow&) { ++aboutsChosen; },
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        form.reset();
        QCOMPARE(exitsChosen, 0);
    }

    void idleLook() {
        QCOMPARE(form->windowTitle(), QStringLiteral("モジポン Ver0.04"));
        QCOMPARE(shown("Label1"), QStringLiteral("？"));
        QCOMPARE(shown("Label2"), QStringLiteral("正解数："));
        QCOMPARE(shown("Label3"), QStringLiteral("まちがえた数："));
        QCOMPARE(shown("Label4"), QStringLiteral("のこり時間："));
        QCOMPARE(part<QLabel>("Label1")->geometry(), QRect(152, 0, 66, 64));
        QCOMPARE(part<QLabel>("Label3")->geometry(), QRect(6, 23, 81, 12));
        QCOMPARE(form->size(), QSize(236, 101));
        QVERIFY(!part<QTimer>("Timer1")->isActive());
    }

    void menusShowOnlyTheItemsOfTheState() {
        auto* game = part<QMenu>("K1");
        QCOMPARE(game->title(), QStringLiteral("ゲーム"));
        QCOMPARE(part<QMenu>("M_Help")->title(), QStringLiteral("ヘルプ"));
        QCOMPARE(part<QAction>("M_Ver")->text(), QStringLiteral("バージョン情報"));
        const auto visibleItems = [game] {
            QStringList items;
            for (QAction* action : game->actions()) {
                if (action->isVisible()) {
                    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
                }
            }
            return items;
        };
        QCOMPARE(visibleItems(), QStringList({"スタート", "-", "終了"}));
        QCOMPARE(part<QAction>("N1"), game->actions().at(2));

        choose("K2");
        QCOMPARE(visibleItems(), QStringList({"中止", "-", "終了"}));
        auto* timer = part<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QCOMPARE(shown("Label4"), QStringLiteral("のこり時間：60秒"));

        choose("K3");
        QCOMPARE(visibleItems(), QStringList({"スタート", "-", "終了"}));
        QVERIFY(!timer->isActive());
        QCOMPARE(shown("Label1"), QStringLiteral("？"));
    }

    void keysAreJudgedAsTheBytesTheyCarry_data() {
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("misses");
        const auto none = Qt::NoModifier;
        QTest::newRow("a") << Key{Qt::Key_A, none, "a"} << 1 << 0;
        QTest::newRow("Shift+A") << Key{Qt::Key_A, Qt::ShiftModifier, "A"} << 1 << 0;
        QTest::newRow("b") << Key{Qt::Key_B, none, "b"} << 0 << 1;
        QTest::newRow("digit") << Key{Qt::Key_1, none, "1"} << 0 << 1;
        QTest::newRow("keypad digit") << Key{Qt::Key_1, Qt::KeypadModifier, "1"} << 0 << 1;
        QTest::newRow("space") << Key{Qt::Key_Space, none, " "} << 0 << 1;
        QTest::newRow("Enter") << Key{Qt::Key_Return, none, "\r"} << 0 << 1;
        QTest::newRow("keypad Enter") << Key{Qt::Key_Enter, Qt::KeypadModifier, "\r"} << 0 << 1;
        QTest::newRow("Escape") << Key{Qt::Key_Escape, none, "\x1b"} << 0 << 1;
        QTest::newRow("Backspace") << Key{Qt::Key_Backspace, none, "\b"} << 0 << 1;
        QTest::newRow("Ctrl+A") << Key{Qt::Key_A, Qt::ControlModifier, "\x01"} << 0 << 1;
        QTest::newRow("Tab") << Key{Qt::Key_Tab, none, "\t"} << 0 << 0;
        QTest::newRow("Shift+Tab") << Key{Qt::Key_Backtab, Qt::ShiftModifier, ""} << 0 << 0;
        QTest::newRow("Delete") << Key{Qt::Key_Delete, none, "\x7f"} << 0 << 0;
        QTest::newRow("Shift alone") << Key{Qt::Key_Shift, Qt::ShiftModifier, ""} << 0 << 0;
        QTest::newRow("Left arrow") << Key{Qt::Key_Left, none, ""} << 0 << 0;
        QTest::newRow("Alt+A") << Key{Qt::Key_A, Qt::AltModifier, "a"} << 0 << 0;
        // Full-width B is 82 61: a lead byte that misses and a lower-case a that hits.
        QTest::newRow("full-width B") << Key{Qt::Key_B, none, "Ｂ"} << 1 << 1;
        QTest::newRow("no code page form") << Key{0, none, "é"} << 0 << 1;
        QTest::newRow("emoji") << Key{0, none, "😀"} << 0 << 1;
    }

    void keysAreJudgedAsTheBytesTheyCarry() {
        QFETCH(Key, key);
        QFETCH(int, hits);
        QFETCH(int, misses);
        choose("K2");
        showLetterA();
        press(key);
        QCOMPARE(form->typingGame().hits(), hits);
        QCOMPARE(form->typingGame().misses(), misses);
    }

    void aCharacterWithoutAFormIsJudgedAsAQuestionMark() {
        choose("K2");
        form->setCaption(game::Label::Label1, "?");
        press(Key{0, Qt::NoModifier, "é"});
        QCOMPARE(form->typingGame().hits(), 1);
    }

    void tabArrivesAsACharacterWhileAMouseButtonIsHeld() {
        choose("K2");
        QTest::mousePress(form->centralWidget(), Qt::LeftButton);
        press(Key{Qt::Key_Tab, Qt::NoModifier, "\t"});
        QTest::mouseRelease(form->centralWidget(), Qt::LeftButton);
        QCOMPARE(form->typingGame().misses(), 1);
    }

    void keysInMenuModeAreNotJudged() {
        choose("K2");
        showLetterA();
        press(Key{Qt::Key_F10, Qt::NoModifier, ""});
        QVERIFY(part<QMenuBar>("MainMenu1")->hasFocus());
        press(Key{Qt::Key_A, Qt::NoModifier, "a"});
        QCOMPARE(form->typingGame().hits(), 0);

        // Escape leaves menu mode; typing counts again.
        QTest::keyClick(part<QMenuBar>("MainMenu1"), Qt::Key_Escape);
        QVERIFY(!part<QMenuBar>("MainMenu1")->hasFocus());
        press(Key{Qt::Key_A, Qt::NoModifier, "a"});
        QCOMPARE(form->typingGame().hits(), 1);
    }

    void anInputMethodCommitIsJudgedByteByByte() {
        choose("K2");
        showLetterA();
        QInputMethodEvent composing(QStringLiteral("ｂ"), {});
        QCoreApplication::sendEvent(form.get(), &composing);
        QCOMPARE(form->typingGame().misses(), 0);

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("Ｂ"));
        QCoreApplication::sendEvent(form.get(), &commit);
        QCOMPARE(form->typingGame().misses(), 1);
        QCOMPARE(form->typingGame().hits(), 1);
    }

    void theInputMethodIsOfferedTheLetterAsItsCursor() {
        QVERIFY(form->testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
        QCoreApplication::sendEvent(form.get(), &query);
        QCOMPARE(query.value(Qt::ImEnabled).toBool(), true);
        const QRect letter =
            part<QLabel>("Label1")->geometry().translated(form->centralWidget()->pos());
        QCOMPARE(query.value(Qt::ImCursorRectangle).toRectF().toRect(), letter);
    }

    void labelsSizeThemselvesToTheirTextOnceItChanges() {
        auto* letter = part<QLabel>("Label1");
        form->setCaption(game::Label::Label1, "W");
        const QRect wide = letter->geometry();
        form->setCaption(game::Label::Label1, "I");
        const QRect narrow = letter->geometry();
        QCOMPARE(wide.topLeft(), QPoint(152, 0));
        QCOMPARE(narrow.topLeft(), QPoint(152, 0));
        QVERIFY2(wide.width() > narrow.width(), "W is wider than I");
        QVERIFY(letter->fontMetrics().horizontalAdvance('W') <= wide.width());

        // Setting the caption it already has does nothing, not even a new measure.
        letter->resize(5, 5);
        form->setCaption(game::Label::Label1, "I");
        QCOMPARE(letter->size(), QSize(5, 5));
    }

    void fontsDrawJapaneseWithRealFaces() {
        const QString japanese = QStringLiteral("正解数：まちがえた数：のこり時間：秒？");
        for (const char* name : {"Label2", "Label3", "Label4"}) {
            const QFont font = part<QLabel>(name)->font();
            // The named face, or its stand-in, is chosen once: what draws is what was asked for.
            QCOMPARE(QFontInfo(font).family(), font.family());
            QCOMPARE(font.bold(), true);
            for (const QChar c : japanese) {
                QVERIFY2(QFontMetrics(font).inFont(c), qPrintable(QFontInfo(font).family()));
            }
        }
        const QFont letterFont = part<QLabel>("Label1")->font();
        QCOMPARE(QFontInfo(letterFont).family(), letterFont.family());
        QCOMPARE(QFontInfo(letterFont).bold(), true);
        QCOMPARE(QFontInfo(letterFont).pixelSize(), 64);
        QCOMPARE(QFontInfo(part<QLabel>("Label2")->font()).pixelSize(), 12);
        QVERIFY(QFontMetrics(letterFont).inFont(QChar(u'？')));
        // The menu and the boxes draw in the window's face, so no second Japanese face is loaded
        // beside it.
        const QFont menuFont = part<QMenuBar>("MainMenu1")->font();
        QCOMPARE(QFontInfo(menuFont).family(), QFontInfo(part<QLabel>("Label2")->font()).family());
        QCOMPARE(QApplication::font().family(), menuFont.family());
        QCOMPARE(QFontInfo(menuFont).bold(), false);
    }

    // Run at several densities. At launch the letter's label keeps its design size; after a game
    // it has sized itself to its text. A person sees the same "？" in the same place.
    void theLetterStaysWhereItWasWhenItsLabelSizesItself() {
        auto* letter = part<QLabel>("Label1");
        const QRect atLaunch = ink::bounds(letter->grab().toImage());
        choose("K2");
        choose("K3");
        QCOMPARE(shown("Label1"), QStringLiteral("？"));
        QVERIFY(letter->size() != QSize(66, 64));
        const QRect afterAbort = ink::bounds(letter->grab().toImage());
        qInfo("ink of the letter at launch from (%d, %d), after Abort from (%d, %d)", atLaunch.x(),
              atLaunch.y(), afterAbort.x(), afterAbort.y());
        QVERIFY(!atLaunch.isEmpty());
        QCOMPARE(atLaunch, afterAbort);
    }

    // Run at several densities: a line's strokes are as thick, for their size, as at the design
    // density, where the same line draws unscaled.
    void theLinesAreAsBoldAtEveryDensity() {
        auto* line = part<QLabel>("Label3");
        const qreal density = form->devicePixelRatioF();
        QImage design(line->size(), QImage::Format_RGB32);
        design.fill(Qt::white);
        {
            QPainter painter(&design);
            painter.setFont(line->font());
            painter.setPen(Qt::black);
            painter.drawText(design.rect(), Qt::AlignLeft | Qt::AlignTop, line->text());
        }
        const double designStroke = ink::strokeWidth(design);
        const double shownStroke = ink::strokeWidth(line->grab().toImage());
        qInfo("density %.2f: stroke %.2f px, %.2f px at the design density", density, shownStroke,
              designStroke);
        QVERIFY(designStroke > 1.0);
        QVERIFY2(qAbs(shownStroke / (designStroke * density) - 1.0) < 0.15,
                 qPrintable(QStringLiteral("%1 px shown against %2 px scaled")
                                .arg(shownStroke)
                                .arg(designStroke * density)));
    }

    // Run at several densities: the whole window grows with its contents, so nothing is clipped.
    void theLongestLinesFitTheWindow() {
        form->setCaption(game::Label::Label1, "W");
        form->setCaption(game::Label::Label2, cp932::fromQString(u"正解数：9999"));
        form->setCaption(game::Label::Label3, cp932::fromQString(u"まちがえた数：9999"));
        form->setCaption(game::Label::Label4, cp932::fromQString(u"のこり時間：60秒"));
        // The ink must show in full; a face's blank leading below the line may run past the edge.
        const QRect client = form->centralWidget()->rect();
        const auto ink = [this](const char* name) {
            const QLabel* line = part<QLabel>(name);
            const QFontMetrics metrics = line->fontMetrics();
            const int baseline = line->y() + metrics.ascent();
            return metrics.tightBoundingRect(line->text()).translated(line->x(), baseline);
        };
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            QVERIFY2(client.contains(ink(name)), name);
        }
        for (const char* name : {"Label2", "Label3", "Label4"}) {
            QVERIFY2(!ink(name).intersects(ink("Label1")), name);
        }
        const qreal density = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                  ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                  : 1.0;
        // The whole window scales: in device pixels it is the design's client area times the
        // density.
        QCOMPARE(form->devicePixelRatioF(), density);
        QCOMPARE(form->grab().size(), (QSizeF(236, 101) * density).toSize());
    }

    void theSummaryBoxEndsTheGame() {
        ModalBoxCloser closer;
        bool timerStoppedDuringBox = false;
        closer.beforeClosing = [&] { timerStoppedDuringBox = !part<QTimer>("Timer1")->isActive(); };
        choose("K2");
        showLetterA();
        press(Key{Qt::Key_A, Qt::NoModifier, "a"});
        press(Key{Qt::Key_X, Qt::NoModifier, "x"});
        for (int tick = 0; tick < 60; ++tick) {
            QMetaObject::invokeMethod(form.get(), "Timer1Timer");
        }
        QCOMPARE(closer.seen.size(), 1u);
        QCOMPARE(closer.seen[0].title, QStringLiteral("終了"));
        QCOMPARE(closer.seen[0].text, QStringLiteral("正解数：1\nまちがえた数：1"));
        QCOMPARE(closer.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(closer.seen[0].buttons.size(), 1);
        QVERIFY(timerStoppedDuringBox);
        QVERIFY(part<QAction>("K2")->isVisible());
        QCOMPARE(shown("Label4"), QStringLiteral("のこり時間："));
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // What the window shows and runs, to compare before and after commands that must not run.
    QStringList windowState() {
        QStringList state;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            state << shown(name);
        }
        state << QString::number(part<QAction>("K2")->isVisible())
              << QString::number(part<QAction>("K3")->isVisible())
              << QString::number(part<QTimer>("Timer1")->isActive())
              << QString::number(form->typingGame().running()) << QString::number(exitsChosen)
              << QString::number(aboutsChosen);
        return state;
    }

    QMenu* menuOf(const char* commandName) {
        return part<QMenu>(qstrcmp(commandName, "M_Ver") == 0 ? "M_Help" : "K1");
    }

    // Chooses every command of the window by one path a person or a test has while a box is
    // open. Returns the captions a screen reader reads as enabled on the way.
    QStringList tryEveryCommand(Path path) {
        QStringList readAsEnabled;
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(part<QMenuBar>("MainMenu1"));
        for (int index = 0; index < bar->childCount(); ++index) {
            if (!bar->child(index)->state().disabled) {
                readAsEnabled << bar->child(index)->text(QAccessible::Name);
            }
        }
        // Abort first: once it has run, Start is shown and can be chosen.
        for (const char* name : {"K3", "K2", "Exit1", "M_Ver"}) {
            QAction* command = part<QAction>(name);
            if (!accessibleMenuItem(*command)->state().disabled) {
                readAsEnabled << command->text();
            }
            switch (path) {
            case Path::Trigger:
                command->trigger();
                break;
            case Path::MenuKeys: {
                QMenu* menu = menuOf(name);
                menu->popup(QPoint(0, 0));
                menu->setActiveAction(command);
                QTest::keyClick(menu, Qt::Key_Return);
                menu->close();
                break;
            }
            case Path::Accessibility:
                pressLikeAScreenReader(*command);
                break;
            }
            QCoreApplication::processEvents();
        }
        return readAsEnabled;
    }

    void noCommandRunsWhileTheSummaryIsOpen_data() {
        QTest::addColumn<Path>("path");
        QTest::newRow("a direct trigger") << Path::Trigger;
        QTest::newRow("the menu's keyboard") << Path::MenuKeys;
        QTest::newRow("an accessibility press") << Path::Accessibility;
    }

    void noCommandRunsWhileTheSummaryIsOpen() {
        QFETCH(Path, path);
        ModalBoxCloser closer;
        QStringList beforeTrying;
        QStringList afterTrying;
        QStringList reachable;
        closer.beforeClosing = [&] {
            beforeTrying = windowState();
            reachable = tryEveryCommand(path);
            afterTrying = windowState();
        };
        choose("K2");
        for (int tick = 0; tick < 60; ++tick) {
            QMetaObject::invokeMethod(form.get(), "Timer1Timer");
        }
        QCOMPARE(closer.seen.size(), 1u);
        QCOMPARE(afterTrying, beforeTrying);
        QCOMPARE(reachable.join(u' '), QString());

        // After OK the window is idle and stays so: no countdown, no second box.
        QTest::qWait(50);
        QCOMPARE(shown("Label1"), QStringLiteral("？"));
        QCOMPARE(shown("Label4"), QStringLiteral("のこり時間："));
        QVERIFY(!part<QTimer>("Timer1")->isActive());
        QVERIFY(!form->typingGame().running());
        QCOMPARE(closer.seen.size(), 1u);
        QCOMPARE(aboutsChosen, 0);

        // And the commands are the player's again.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        choose("K2");
        QVERIFY(form->typingGame().running());
    }

    // The About box open during a game and the summary on top of it: the window's commands come
    // back only with the last box, and a command shown while a box is open is shown disabled.
    void theCommandsComeBackWithTheLastBox() {
        QMessageBox about(form.get());
        std::optional<ui::CommandsHeldByBox> aboutOpen(std::in_place, about);
        about.show();
        QVERIFY(!part<QAction>("K2")->isEnabled());
        {
            QMessageBox summary(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok,
                                form.get());
            const ui::CommandsHeldByBox summaryOpen(summary);
            summary.show();
            QVERIFY(!part<QAction>("Exit1")->isEnabled());
            QVERIFY(summary.button(QMessageBox::Ok)->isEnabled());
        }
        QVERIFY(!part<QAction>("M_Ver")->isEnabled());
        QVERIFY(!part<QMenu>("K1")->menuAction()->isEnabled());
        part<QAction>("K3")->setVisible(true);
        QVERIFY(!part<QAction>("K3")->isEnabled());
        aboutOpen.reset();
        for (const char* name : {"K2", "K3", "Exit1", "M_Ver"}) {
            QVERIFY2(part<QAction>(name)->isEnabled(), name);
        }
        QVERIFY(part<QMenu>("K1")->menuAction()->isEnabled());
    }

    // A command chosen just before a box opened is delivered once the box's loop runs: it is too
    // late by then.
    void aCommandQueuedBeforeABoxOpensDoesNotRunInIt() {
        ModalBoxCloser closer;
        bool ranInTheBox = true;
        closer.beforeClosing = [&] {
            QCoreApplication::processEvents();
            ranInTheBox = form->typingGame().running();
        };
        part<QAction>("K2")->trigger();
        form->showMessage("text", "title");
        QCOMPARE(closer.seen.size(), 1u);
        QVERIFY(!ranInTheBox);
    }

    // Qt refuses a timer whose object belongs to a thread that runs no events, and still calls the
    // timer active; the game must hear of the refusal and return to idle.
    void aRefusedCountdownLeavesTheWindowIdle() {
        const RefusedCountdown refusing(*form);
        QString failure;
        try {
            form->K2Click();
        } catch (const std::runtime_error& error) {
            failure = cp932::toQString(error.what());
        }
        QCOMPARE(failure, QStringLiteral("ﾀｲﾏｰを取得できません"));
        QVERIFY(!refusing.timer().isActive());
        QVERIFY(!form->typingGame().running());
        QVERIFY(part<QAction>("K2")->isVisible());
        QVERIFY(!part<QAction>("K3")->isVisible());
        QCOMPARE(shown("Label2"), QStringLiteral("正解数："));
        QCOMPARE(shown("Label4"), QStringLiteral("のこり時間："));
    }

    void theTimerRestartsOnlyOnANewInterval() {
        auto* timer = part<QTimer>("Timer1");
        form->setTimerInterval(1000);
        QTest::qWait(200);
        form->setTimerInterval(1000);
        QVERIFY2(timer->remainingTime() < 900, "the same interval must not restart the period");
        form->setTimerInterval(500);
        QVERIFY(timer->remainingTime() > 400);
        form->setTimerInterval(0);
        QVERIFY(!timer->isActive());
    }

    // What a screen reader hears of a change is checked end to end over AT-SPI; offscreen has no
    // accessibility bridge to deliver the events to.
    void aScreenReaderReadsTheLinesByName() {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(part<QLabel>("Label3"));
        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("まちがえた数："));
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
                 QStringLiteral("モジポン Ver0.04"));
    }
};

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
