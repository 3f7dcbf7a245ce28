// A failure in a handler reached through a menu command or the timer is shown by the error display
// where the window's slot is entered, and the event loop goes on. The application here is a plain
// QApplication, with no last-resort handler of its own: a failure that escaped the window would
// end the test as an unhandled exception instead.
#include "FormParts.h"
#include "ModalBoxCloser.h"
#include "TForm1.h"

#include <QLabel>
#include <QTest>

#include <stdexcept>

namespace {

// A window whose next change of the seconds line fails, as Start and every tick change it.
class FailingSecondsLine : public TForm1 {
public:
    using TForm1::TForm1;

    void setCaption(game::Label label, std::string_view text) override {
        if (failNext && label == game::Label::Label4) {
            failNext = false;
            throw std::runtime_error(failure);
        }
        TForm1::setCaption(label, text);
    }

    bool failNext = false;
    std::string failure = "the seconds line is gone";
};

} // namespace

class HandlerFailureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FailingSecondsLine> form;

    // Triggered only: the queued command runs while the test waits for its box.
    void choose(const char* actionName) { part<QAction>(*form, actionName)->trigger(); }
    QString shown(const char* labelName) const { return ::shown(*form, labelName); }
    void expectTheErrorDisplay(const ModalBoxCloser& closer, const QString& text) {
        QCOMPARE(closer.seen.size(), 1u);
        QCOMPARE(closer.seen[0].text, text);
        QCOMPARE(closer.seen[0].title, QCoreApplication::applicationName());
        QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    }

private slots:
    void init() {
        form = std::make_unique<FailingSecondsLine>(ui::ShellCommands{
            .exit = [] { throw std::runtime_error("cannot end"); },
            .about = [](game::GameWindow&) { throw std::runtime_error("no box for the version"); },
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void aFailingCommandIsShownAndTheLoopGoesOn_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Start") << "K2"
                               << "the seconds line is gone.";
        QTest::newRow("Version information") << "M_Ver"
                                             << "no box for the version.";
        QTest::newRow("Exit") << "Exit1"
                              << "cannot end.";
    }
    void aFailingCommandIsShownAndTheLoopGoesOn() {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        form->failNext = true;
        ModalBoxCloser closer;
        choose(qPrintable(item));
        QTRY_COMPARE(closer.seen.size(), 1u);
        expectTheErrorDisplay(closer, shown);

        bool laterEventRan = false;
        QTimer::singleShot(0, [&] { laterEventRan = true; });
        QTRY_VERIFY(laterEventRan);
    }

    void aFailingTickIsShownAndTheCountdownGoesOn() {
        choose("K2");
        QTRY_COMPARE(this->shown("Label4"), QStringLiteral("のこり時間：60秒"));
        // Quicker ticks than the game's, so that the test need not wait for seconds.
        form->setTimerInterval(50);
        form->failure = "\x83\x5e\x83\x43\x83\x7d\x81\x5b"; // タイマー, in code page 932
        form->failNext = true;
        ModalBoxCloser closer;
        QTRY_COMPARE(closer.seen.size(), 1u);
        expectTheErrorDisplay(closer, QStringLiteral("タイマー."));

        QTRY_COMPARE(this->shown("Label4"), QStringLiteral("のこり時間：59秒"));
        QVERIFY(form->typingGame().running());
    }
};

QTEST_MAIN(HandlerFailureTest)
#include "HandlerFailureTest.moc"
