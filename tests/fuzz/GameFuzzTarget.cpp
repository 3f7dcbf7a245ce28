// Feeds the game whatever a keyboard, an input method or a stuck key can send, in any order the
// menu allows, with About boxes and the summary open on top of each other, and checks after
// every event that the window shows one of the game's two states with the right counts, time and
// letter. Each input runs in a fresh thread, where the letter source starts as in a newly
// launched program, so the reference generator can follow it.
#include "EventStream.h"
#include "FreshThread.h"
#include "RecordingWindow.h"
#include "ReferenceGame.h"
#include "Texts.h"
#include "TypingGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using game::Label;
namespace texts = game::texts;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", what);
        std::abort();
    }
}

constexpr std::string_view aboutTitle = "About";
constexpr std::string_view aboutText = "version";

std::string line(std::string_view prefix, int number, std::string_view suffix = {}) {
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

// Enter, Escape and Space all press the only button of a message box.
bool closesBox(const Event& event) {
    return event.kind == EventKind::CloseBox ||
           (event.kind == EventKind::Key &&
            (event.key == '\r' || event.key == '\x1b' || event.key == ' '));
}

// A player types a letter on show without Shift; an input method sends "？" as its two bytes.
char lowerCased(char shown) {
    return (shown >= 'A' && shown <= 'Z') ? static_cast<char>(shown - 'A' + 'a') : shown;
}

class Session {
public:
    explicit Session(EventStream events) : events_(events) {
        window_.whileBoxOpen = [this] {
            if (window_.log.back().starts_with("box " + std::string(texts::summaryTitle) + ":")) {
                holdSummaryOpen();
            } else {
                holdAboutOpen();
            }
        };
    }

    void run() {
        checkSettled();
        while (const auto event = events_.next()) {
            deliver(*event);
            checkSettled();
        }
    }

private:
    // Commands come only through menu items on show; keys always reach the window; ticks come
    // only while the timer runs.
    void deliver(const Event& event) {
        switch (event.kind) {
        case EventKind::Start:
            if (window_.startVisible) {
                model_.start();
                game_.K2Click();
            }
            break;
        case EventKind::Abort:
            if (window_.abortVisible) {
                model_.stop();
                game_.K3Click();
            }
            break;
        case EventKind::Key:
            press(event.key);
            break;
        case EventKind::TypeShown:
            for (const char shown : window_.caption(Label::Label1)) {
                press(lowerCased(shown));
            }
            break;
        case EventKind::Tick:
            if (window_.interval != 0) {
                tick();
            }
            break;
        case EventKind::CloseBox: // no box is open
            break;
        case EventKind::About:
            window_.showMessage(aboutText, aboutTitle);
            break;
        }
    }

    void press(char key) {
        if (model_.running) {
            model_.key(key);
        }
        game_.FormKeyPress(key);
    }

    void tick() {
        summaryDue_ = model_.tick();
        summaryShown_ = false;
        game_.Timer1Timer();
        require(summaryShown_ == summaryDue_,
                "the summary comes on the tick after 0 and only then");
        if (summaryDue_) {
            model_.stop();
        }
        summaryDue_ = false;
    }

    // The summary is modal: keys go to it, the menu is disabled and the stopped timer sends no
    // tick, so nothing reaches the game until the box is closed.
    void holdSummaryOpen() {
        require(summaryDue_ && !summaryShown_, "one summary, on the last tick");
        summaryShown_ = true;
        const std::string summary = line(texts::hitPrefix, model_.hits) +
                                    std::string(texts::summarySeparator) +
                                    line(texts::missPrefix, model_.misses);
        require(window_.log.back() == "box " + std::string(texts::summaryTitle) + ": " + summary,
                "summary box text and title");
        checkUnderSummary();
        holdBoxOpen(false);
    }

    void checkUnderSummary() {
        require(window_.interval == 0, "timer stopped while the summary is open");
        require(game_.running() && !window_.startVisible && window_.abortVisible,
                "the game stays on behind its summary");
        require(window_.caption(Label::Label4) == line(texts::timePrefix, 0, texts::secondsUnit),
                "time line at the end");
        checkCounts();
    }

    // The About box does not pause the game: the countdown goes on under it, and its last tick
    // opens the summary on top.
    void holdAboutOpen() { holdBoxOpen(true); }

    // A box holds the whole program until it is closed: keys are the box's, and every command
    // chosen meanwhile (Start, Abort, About, by a screen reader's press as much as by a click)
    // is refused by the window. Only the timer's ticks, when it runs, reach the game.
    void holdBoxOpen(bool ticksGoOn) {
        while (const auto event = events_.next()) {
            if (closesBox(*event)) {
                return;
            }
            if (ticksGoOn && event->kind == EventKind::Tick && window_.interval != 0) {
                tick();
            }
            checkSettled();
        }
    }

    void checkSettled() {
        if (summaryShown_ && summaryDue_) {
            return checkUnderSummary();
        }
        require(game_.running() == model_.running, "Playing");
        if (model_.running) {
            require(!window_.startVisible && window_.abortVisible, "menu of a running game");
            require(window_.interval == 1000, "timer of a running game");
            require(window_.caption(Label::Label1) == std::string(1, model_.letter) &&
                        game_.currentLetter() == model_.letter,
                    "letter on show is the letter source's");
            require(game_.secondsLeft() == model_.secondsLeft, "SecondsLeft");
            require(window_.caption(Label::Label4) ==
                        line(texts::timePrefix, model_.secondsLeft + 1, texts::secondsUnit),
                    "time line one ahead of SecondsLeft");
            checkCounts();
        } else {
            require(window_.startVisible && !window_.abortVisible, "menu when idle");
            require(window_.interval == 0, "timer when idle");
            require(window_.caption(Label::Label1) == texts::idleLetter, "? when idle");
            require(window_.caption(Label::Label2) == texts::hitPrefix &&
                        window_.caption(Label::Label3) == texts::missPrefix &&
                        window_.caption(Label::Label4) == texts::timePrefix,
                    "bare prefixes when idle");
            require(game_.hits() == 0 && game_.misses() == 0, "no counts when idle");
        }
    }

    // The reference counts every key judged in the game once, as a hit or a miss.
    void checkCounts() {
        require(game_.hits() == model_.hits && game_.misses() == model_.misses, "counts");
        require(window_.caption(Label::Label2) == line(texts::hitPrefix, model_.hits) &&
                    window_.caption(Label::Label3) == line(texts::missPrefix, model_.misses),
                "hit and miss lines");
    }

    EventStream events_;
    RecordingWindow window_;
    game::TypingGame game_{window_};
    ReferenceGame model_;
    bool summaryDue_ = false;
    bool summaryShown_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    inFreshThread([=] { Session(EventStream(data, size)).run(); });
    return 0;
}
