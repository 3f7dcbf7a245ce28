// The program's shell: a failure anywhere is shown in the error display and the program goes on
// (or, during start-up, ends with status 1); the About command shows the version box.
#include "DrillApplication.h"
#include "AboutText.h"
#include "DesktopCommands.h"
#include "Entry.h"
#include "ModalBox.h"
#include "ModalBoxCloser.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <stdexcept>

namespace {

// A QApplication keeps references to argc and argv for its whole life, so they live at namespace
// scope, where they outlast each application built here. The file name also gives the title the
// tests expect: DrillApp.Tests becomes Drillapp.
int argc = 1;
char programPath[] = "/opt/drills/DrillApp.Tests";
char* argv[] = {programPath, nullptr};

// The message is what the handler throws, in the program's own bytes; shown is the box's text in
// UTF-8.
struct FailureCase {
    const char* name;
    std::string message;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const FailureCase& failureCase, std::ostream* out) {
    *out << failureCase.name;
}

class AFailureInAHandler : public testing::TestWithParam<FailureCase> {};

// The first timer throws out of an event handler while the loop runs, and the closer answers the
// box. The second timer can set its flag only if the loop survived the exception.
TEST_P(AFailureInAHandler, IsShownWithAFullStopAndTheLoopGoesOn) {
    app::DrillApplication application(argc, argv);
    QWidget window; // as in the program, a window stays open once the box is closed
    window.show();
    ModalBoxCloser closer;
    bool laterEventRan = false;
    QTimer::singleShot(0, [] { throw std::runtime_error(GetParam().message); });
    QTimer::singleShot(50, [&] {
        laterEventRan = true;
        QCoreApplication::quit();
    });
    // A watchdog: should the loop hang, it ends with status 1 and the assertion on exec fails
    // instead of the test blocking.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    ASSERT_EQ(QApplication::exec(), 0);

    EXPECT_TRUE(laterEventRan);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(closer.seen[0].title, QStringLiteral("Drillapp"));
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(closer.seen[0].buttons.size(), 1);
}

// The full stop is added without looking at the message, so "done." gets a second one and an empty
// message shows just the stop. The last case checks that code page 932 bytes are decoded for
// display.
INSTANTIATE_TEST_SUITE_P(
    Messages, AFailureInAHandler,
    testing::Values(FailureCase{"Plain", "out of memory", "out of memory."},
                    FailureCase{"EndsInAFullStop", "done.", "done.."},
                    FailureCase{"Empty", "", "."},
                    FailureCase{"CodePage932",
                                "\xc0\xb2\xcf\xb0\x82\xf0\x8e\xe6\x93\xbe\x82\xc5\x82\xab\x82\xdc"
                                "\x82\xb9\x82\xf1",
                                "ﾀｲﾏｰを取得できません."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ApplicationTitle, NamesTheApplicationAfterItsExecutable) {
    app::DrillApplication application(argc, argv);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Drillapp"));
}

// Every character after the first follows the platform's case mapping, not only A to Z.
TEST(ApplicationTitle, LowerCasesEveryLetterAfterTheFirst) {
    // The directory and the suffix are dropped and the first character is kept as it stands.
    // Accented, full-width and Greek letters are lowered, while katakana, which has no case,
    // passes through unchanged.
    const std::pair<const char*, const char*> table[] = {
        {"/usr/games/MOJIPON.EXE", "Mojipon"},
        {"/opt/ÉCOLE/ÉCOLE.bin", "École"},
        {"/opt/ＡＢＣ", "Ａｂｃ"},
        {"/opt/ΔΡΑΜΑ", "Δραμα"},
        {"/opt/モジPON", "モジpon"},
    };
    for (const auto& [path, title] : table) {
        EXPECT_EQ(app::applicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
}

TEST(StartUp, AFailureIsShownAndEndsWithStatusOne) {
    std::unique_ptr<ModalBoxCloser> closer;
    std::vector<ModalBoxCloser::Seen> seen;
    // The return type is spelled out because the body only throws, leaving no return statement to
    // deduce it from.
    const int status = app::run(argc, argv, [&]() -> std::unique_ptr<QWidget> {
        // Made inside the callback and before the throw, so that it is in place when the box
        // opens.
        closer = std::make_unique<ModalBoxCloser>();
        // Copies the record while the box is still open, so the checks after run read plain data
        // of their own.
        closer->beforeClosing = [&] { seen = closer->seen; };
        throw std::runtime_error("no window");
    });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("no window."));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
}

TEST(StartUp, ClosingTheWindowEndsWithStatusZero) {
    const int status = app::run(argc, argv, [] {
        auto window = std::make_unique<QWidget>();
        // With the window as its context, the timer is dropped if the window is destroyed first.
        QTimer::singleShot(0, window.get(), &QWidget::close);
        return window;
    });
    EXPECT_EQ(status, 0);
}

// The end of a session reaches the program as a signal: the service manager's SIGTERM, a closed
// terminal's SIGHUP, an interrupt. The program ends in order, as when its window is closed.
class ASessionSignal : public testing::TestWithParam<int> {};

TEST_P(ASessionSignal, EndsTheProgramInOrderWithStatusZero) {
    bool windowDestroyed = false;
    const int status = app::run(argc, argv, [&] {
        auto window = std::make_unique<QWidget>();
        QObject::connect(window.get(), &QObject::destroyed, [&] { windowDestroyed = true; });
        // Raised from inside the loop, when the program must already handle the signal; the
        // default action of all three signals would kill the test process.
        QTimer::singleShot(0, [] { std::raise(GetParam()); });
        // Status 7 marks a timeout, apart from 0 for an orderly end and 1 for a failed start-up.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        return window;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(windowDestroyed);
    // The application object must be gone as well, which shows that run unwound normally.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, ASessionSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             // Yields TERM, HUP and INT, which are valid in test names.
                             return std::string(sigabbrev_np(info.param));
                         });

// Started with a hang-up ignored (nohup), the program goes on ignoring it, and leaves it so.
TEST(SessionEnd, AnIgnoredHangUpStaysIgnored) {
    // Set before run, which has to find the signal ignored when it starts.
    std::signal(SIGHUP, SIG_IGN);
    bool ranOn = false;
    const int status = app::run(argc, argv, [&] {
        auto window = std::make_unique<QWidget>();
        QTimer::singleShot(0, [] { std::raise(SIGHUP); });
        // The raw pointer is captured because ownership of the window passes to run with the
        // return below. Closing it 100 ms after the signal shows that the program was still
        // running.
        QTimer::singleShot(100, window.get(), [&, window = window.get()] {
            ranOn = true;
            window->close();
        });
        return window;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ranOn);
    // std::signal returns the previous handler, so this one call checks that the signal is still
    // ignored and restores the default for the tests that follow.
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
}

// The session may end while a box waits for its OK: the box's loop ends with the program's.
TEST(SessionEnd, EndsTheProgramWhileABoxIsOpen) {
    bool boxReturned = false;
    const int status = app::run(argc, argv, [&] {
        auto window = std::make_unique<QWidget>();
        QTimer::singleShot(0, window.get(), [&, window = window.get()] {
            // Scheduled before the box opens, because showModalBox does not return while the box
            // is open; the signal then arrives inside the box's own loop.
            QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            ui::showModalBox(QMessageBox::NoIcon, QStringLiteral("title"), QStringLiteral("text"),
                             window);
            boxReturned = true;
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        return window;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxReturned);
}

// The toolkit's own options on the command line change nothing: the program reads no command line.
TEST(StartUp, TheToolkitsOptionsOnTheCommandLineChangeNothing) {
    // Writable arrays, because argv holds pointers to non-const char.
    char title[] = "-qwindowtitle", xyz[] = "XYZ", reverse[] = "-reverse", geometry[] = "-geometry",
         at[] = "100x50+7+9", style[] = "-style", windows[] = "windows";
    char* withOptions[] = {programPath, title, xyz, reverse, geometry, at, style, windows, nullptr};
    // Counts the program path and the seven words after it, without the closing null.
    int count = 8;
    QString seenTitle;
    QSize seenSize;
    // Starts as the opposite of what is expected, so the check fails if the probe below does not
    // run.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QStringList arguments;
    QString styleName;
    const int status = app::run(count, withOptions, [&] {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("own"));
        window->resize(300, 200);
        QTimer::singleShot(0, window.get(), [&, window = window.get()] {
            // Read from the window handle, whose title is kept apart from the widget's own.
            seenTitle = window->windowHandle()->title();
            seenSize = window->size();
            direction = QGuiApplication::layoutDirection();
            arguments = QCoreApplication::arguments();
            styleName = QApplication::style()->name();
            window->close();
        });
        return window;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seenTitle.toStdString(), "own");
    EXPECT_EQ(seenSize, QSize(300, 200));
    EXPECT_EQ(direction, Qt::LeftToRight);
    EXPECT_EQ(arguments.join(u' ').toStdString(), programPath);
    EXPECT_NE(styleName.toStdString(), "windows");
    EXPECT_EQ(count, 8) << "the caller's command line is left as it was";
}

TEST(AboutCommand, ShowsTheVersionBox) {
    RecordingWindow window;
    app::desktopCommands().about(window);
    ASSERT_EQ(window.log.size(), 1u);
    // The recording window logs a box as "box ", its title, a colon and its text, so one
    // comparison covers both title and text.
    EXPECT_EQ(window.log[0], "box " + std::string(shell::aboutTitle) + ": " + shell::aboutText());
}

} // namespace
