// The Qt window keeps the promises the game relies on, on the offscreen platform. The window's
// own game runs throughout, so that its ticks only count down.
#include "GameWindowContract.h"
#include "ModalBoxCloser.h"
#include "RefusedCountdown.h"
#include "TForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>

namespace {

// Accessibility events by the object they come from; offscreen has no bridge of its own.
std::map<const QObject*, int>& accessibilityEvents() {
    // An object without an entry gets one at zero on first access, so callers need not register a
    // label first.
    static std::map<const QObject*, int> events;
    return events;
}

// A free function with shared state behind it, because the update handler is a plain function
// pointer and cannot carry a harness.
void countAccessibilityEvent(QAccessibleEvent* event) {
    ++accessibilityEvents()[event->object()];
}

// Paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

const char* labelName(game::Label label) {
    // Indexed by the enumerator's value, so the names must keep the order of game::Label.
    static const char* const names[] = {"Label1", "Label2", "Label3", "Label4"};
    return names[static_cast<std::size_t>(label)];
}

class QtWindowHarness {
public:
    QtWindowHarness()
        : form_(ui::ShellCommands{.exit = [] {}, .about = [](game::GameWindow&) {}}),
          ticks_(form_.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout) {
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(countAccessibilityEvent);
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
        // Starts the window's game, then sets the interval to zero, so that the ticks counted come
        // from the intervals a test sets.
        form_.K2Click();
        form_.setTimerInterval(0);
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            // Built in place, since a QObject can be neither copied nor moved. Map nodes keep
            // their address, so the installed filter stays valid.
            paints_.try_emplace(name, label(name));
        }
        // Drops the events caused by showing the window and starting the game.
        accessibilityEvents().clear();
    }
    ~QtWindowHarness() { QAccessible::installUpdateHandler(nullptr); }

    game::GameWindow& window() { return form_; }
    std::string shownText(game::Label which) {
        return label(labelName(which))->text().toStdString();
    }
    int changesShown(game::Label which) {
        QLabel* line = label(labelName(which));
        return paints_.at(labelName(which)).count + accessibilityEvents()[line];
    }
    bool itemShown(game::MenuItem item) {
        const QString name = item == game::MenuItem::K2 ? "K2" : "K3";
        for (QAction* action : form_.findChild<QMenu*>(QStringLiteral("K1"))->actions()) {
            // A hidden action and a missing one both give false.
            if (action->objectName() == name) {
                return action->isVisible();
            }
        }
        return false;
    }
    void wait(int milliseconds) { QTest::qWait(milliseconds); }
    // The refusal lasts as long as the object held here, until the harness is destroyed.
    void refuseTimers() { refusing_.emplace(form_); }
    int ticks() { return static_cast<int>(ticks_.count()); }
    // Sent to the window rather than to a widget, so that an open modal box can hold it back as it
    // does a real key.
    void typeKey(char key) { QTest::keyClick(form_.windowHandle(), key); }
    void chooseAbort() { form_.findChild<QAction*>(QStringLiteral("K3"))->trigger(); }
    int keysJudged() { return form_.typingGame().hits() + form_.typingGame().misses(); }
    bool running() { return form_.typingGame().running(); }
    void duringNextBox(std::function<void(const std::string&, const std::string&)> whileOpen) {
        closer_ = std::make_unique<ModalBoxCloser>();
        // The callback is captured by value because it runs after this function has returned; the
        // newest entry in seen is the box now open.
        closer_->beforeClosing = [this, whileOpen] {
            const ModalBoxCloser::Seen& box = closer_->seen.back();
            whileOpen(box.title.toStdString(), box.text.toStdString());
        };
    }

private:
    QLabel* label(const char* name) { return form_.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Declared first and so destroyed last: the members below watch or alter this window and must
    // go before it.
    TForm1 form_;
    QSignalSpy ticks_;
    std::map<std::string, PaintCounter> paints_;
    std::unique_ptr<ModalBoxCloser> closer_;
    std::optional<RefusedCountdown> refusing_;
};

} // namespace

// The two derived contracts register just their own tests, so the base contract needs its own
// instantiation.
INSTANTIATE_TYPED_TEST_SUITE_P(QtWindow, GameWindowContract, QtWindowHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(QtWindow, TimerRefusalContract, QtWindowHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(QtWindow, WindowInputContract, QtWindowHarness);

int main(int argc, char** argv) {
    // Listing the tests at build time runs this too, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must precede the QApplication, which picks its platform on construction. A value already
        // set is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
