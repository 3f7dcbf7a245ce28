// What a player who plays by ear is told through the Qt window: the announcer's place in the
// accessible tree, and the messages of a whole game played through the window (which message a
// line change gives is decided, and tested, in the shell). Offscreen has no accessibility bridge
// to carry the events; Orca hearing them is checked end to end.
#include "Announcer.h"
#include "FormParts.h"
#include "ModalBoxCloser.h"
#include "QtCp932.h"
#include "TForm1.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <utility>

class AnnouncerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QStringList sent;

    QString shown(const char* labelName) const { return ::shown(*form, labelName); }
    ui::Announcer* announcer() const { return form->findChild<ui::Announcer*>(); }
    // The messages sent since the last call.
    QStringList told() { return std::exchange(sent, {}); }
    void type(const QString& text) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(form.get(), &event);
    }
    void choose(const char* actionName) { ::choose(*form, actionName); }
    void ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            form->Timer1Timer();
        }
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>(ui::ShellCommands{.exit = [] {}, .about = [](auto&) {}});
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(announcer() != nullptr);
        sent.clear();
        connect(announcer(), &ui::Announcer::said, this, [this](const QString& m) { sent << m; });
    }

    void cleanup() { form.reset(); }

    void theAnnouncerIsNeverOnScreenNorFocused() {
        form->setCaption(game::Label::Label1, "A");
        QVERIFY(!announcer()->isVisible());
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(announcer());
        QCOMPARE(line->role(), QAccessible::StatusBar);
        QCOMPARE(line->childCount(), 1);
        QAccessibleInterface* message = line->child(0);
        QCOMPARE(message->role(), QAccessible::Notification);
        QCOMPARE(message->text(QAccessible::Name), QStringLiteral("A"));
        for (QAccessibleInterface* node : {line, message}) {
            QVERIFY(node->state().invisible);
            QVERIFY(!node->state().focusable);
            QVERIFY(!node->object()->property("visible").toBool());
        }
        // The window keeps the keyboard: there is still nothing in it to move the focus to.
        QCOMPARE(QApplication::focusWidget(), form.get());
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.get());
        // Flat review meets the four lines once each, as labels named by their text.
        QStringList labels;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child->state().invisible && child->role() == QAccessible::StaticText) {
                    labels << child->text(QAccessible::Name);
                }
                walk(child);
            }
        };
        walk(window);
        QCOMPARE(labels, (QStringList{"A", "正解数：", "まちがえた数：", "のこり時間："}));
    }

    void aMessageAwayFromTheWindowWaitsForThePlayerToComeBack() {
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        form->setCaption(game::Label::Label1, "A");
        form->setCaption(game::Label::Label3, cp932::fromQString(u"まちがえた数：1"));
        form->setCaption(game::Label::Label4, cp932::fromQString(u"のこり時間：30秒"));
        QCoreApplication::processEvents();
        QCOMPARE(told(), QStringList{});
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The latest message, once; the seconds have gone by.
        QTRY_COMPARE(sent, QStringList{"1"});
        QCoreApplication::processEvents();
        QCOMPARE(told(), QStringList{"1"});
    }

    void aRepeatedMessageIsSentAgain() {
        announcer()->say(QStringLiteral("K"));
        announcer()->say(QStringLiteral("K"));
        QCOMPARE(told(), (QStringList{"K", "K"}));
        QCOMPARE(announcer()->message(), QStringLiteral("K"));
    }

    void aGameTellsOneMessageForEachChangeWorthTelling() {
        ModalBoxCloser closer;
        choose("K2");
        const QString first = shown("Label1");
        QCOMPARE(told(), QStringList{first});
        type(first.toLower());
        const QString second = shown("Label1");
        QCOMPARE(told(), QStringList{second});
        const QString wrong = second == "Q" ? "z" : "q";
        type(wrong);
        type(wrong);
        QCOMPARE(told(), (QStringList{"1", "2"}));
        ticks(29);
        QCOMPARE(told(), QStringList{});
        ticks(1);
        QCOMPARE(told(), QStringList{"のこり時間：30秒 " + second});
        ticks(20);
        QCOMPARE(told(), QStringList{"のこり時間：10秒 " + second});
        ticks(10);
        QCOMPARE(closer.seen.size(), 1u);
        // The return to idle is told once the window is back from the summary.
        QTRY_COMPARE(sent, QStringList{"？"});
        QVERIFY(form->isActiveWindow());
        told();

        choose("K2");
        QCOMPARE(told(), QStringList{shown("Label1")});
        choose("K3");
        QCOMPARE(told(), QStringList{"？"});
        type("a");
        QCOMPARE(told(), QStringList{});
    }
};

QTEST_MAIN(AnnouncerTest)
#include "AnnouncerTest.moc"
