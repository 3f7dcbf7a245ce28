// The game as its window sees it: every test drives the four handlers and asserts the window's
// operations and look. Tests that depend on which letters are dealt run in a fresh thread, where
// the letter source starts as in a newly launched program.
#include "TypingGame.h"
#include "FreshThread.h"
#include "RecordingWindow.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Label;
namespace texts = game::texts;

// Copies each piece into a std::string before joining, and a piece left out adds nothing. A fourth
// piece has to be appended by the caller, as the Label4 lines do with the unit.
std::string text(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    return std::string(a) + std::string(b) + std::string(c);
}

// The one look shared by a game never started, aborted, finished or refused its timer. EXPECT
// rather than ASSERT lets a single run report every part that differs.
void expectIdleLook(const RecordingWindow& window, const game::TypingGame& game) {
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(window.startVisible);
    EXPECT_FALSE(window.abortVisible);
    EXPECT_EQ(window.interval, 0);
    EXPECT_EQ(window.caption(Label::Label1), texts::idleLetter);
    EXPECT_EQ(window.caption(Label::Label2), texts::hitPrefix);
    EXPECT_EQ(window.caption(Label::Label3), texts::missPrefix);
    EXPECT_EQ(window.caption(Label::Label4), texts::timePrefix);
    EXPECT_EQ(game.hits(), 0);
    EXPECT_EQ(game.misses(), 0);
}

TEST(TypingGame, StartRunsItsStepsInOrderAndShowsTheFirstLetterI) {
    inFreshThread([] {
        RecordingWindow window;
        game::TypingGame game(window);
        game.K2Click();
        // The whole log is compared, so an extra or reordered operation fails too. The letter
        // comes after the timer: a Start whose timer is refused must not use one up.
        const std::vector<std::string> expected{
            "K2 hidden",
            "K3 shown",
            text("Label2=", texts::hitPrefix, "0"),
            text("Label3=", texts::missPrefix, "0"),
            text("Label4=", texts::timePrefix, "60") + std::string(texts::secondsUnit),
            "Timer1=1000",
            "Label1=I",
        };
        EXPECT_EQ(window.log, expected);
        EXPECT_TRUE(game.running());
        // The caption already says 60 here: it runs one ahead of the counter, so it can reach 1
        // when the counter reaches 0.
        EXPECT_EQ(game.secondsLeft(), 59);
    });
}

TEST(TypingGame, AWholeGameCountsDownAndEndsWithTheSummary) {
    inFreshThread([] {
        RecordingWindow window;
        game::TypingGame game(window);
        game.K2Click();
        game.FormKeyPress('i'); // hit: I is the first letter
        game.FormKeyPress('1'); // miss
        game.FormKeyPress('2'); // miss

        // These 59 ticks take the caption from 59 down to 1; the sixtieth, sent after the loop,
        // shows 0 and ends the game.
        for (int shown = 59; shown >= 1; --shown) {
            game.Timer1Timer();
            ASSERT_EQ(window.caption(Label::Label4),
                      text(texts::timePrefix, std::to_string(shown), texts::secondsUnit));
            ASSERT_EQ(window.interval, 1000);
            // Searching backwards from position 0 can match only at the start, so this says the
            // newest entry is not a box.
            ASSERT_TRUE(window.log.back().rfind("box", 0) != 0);
        }

        // With the earlier entries gone, index 0 below is the first operation of the ending tick.
        window.log.clear();
        game.Timer1Timer();
        const std::string summary =
            text(texts::hitPrefix, "1", "\n") + text(texts::missPrefix, "2");
        // Stops the test before the indexing below could run past the end. More than three entries
        // are fine, since the return to idle is logged after the box.
        ASSERT_GE(window.log.size(), 3u);
        EXPECT_EQ(window.log[0],
                  text("Label4=", texts::timePrefix, "0") + std::string(texts::secondsUnit));
        EXPECT_EQ(window.log[1], "Timer1=0");
        EXPECT_EQ(window.log[2], text("box ", texts::summaryTitle, ": ") + summary);
        // The interval as the box opened; the idle look checked next could not tell a timer
        // stopped before the box from one stopped after it.
        EXPECT_EQ(window.boxIntervalAtOpen, 0);
        expectIdleLook(window, game);
    });
}

TEST(TypingGame, AGameWithoutKeysSummarisesZeroCountsFromStart) {
    RecordingWindow window;
    game::TypingGame game(window);
    game.K2Click();
    std::string box;
    // Read while the box is open, because the return to idle adds entries behind it and back()
    // would no longer be the box.
    window.whileBoxOpen = [&] { box = window.log.back(); };
    for (int tick = 0; tick < 60; ++tick) {
        game.Timer1Timer();
    }
    EXPECT_EQ(box, text("box ", texts::summaryTitle, ": ") + text(texts::hitPrefix, "0\n") +
                       text(texts::missPrefix, "0"));
    expectIdleLook(window, game);
}

TEST(TypingGame, StillRunningWhileTheSummaryIsOpen) {
    RecordingWindow window;
    game::TypingGame game(window);
    game.K2Click();
    bool runningDuringBox = false;
    // The flag starts false, so the test also fails if no box ever opens.
    window.whileBoxOpen = [&] { runningDuringBox = game.running(); };
    for (int tick = 0; tick < 60; ++tick) {
        game.Timer1Timer();
    }
    EXPECT_TRUE(runningDuringBox);
    EXPECT_FALSE(game.running());
}

struct KeyCase {
    const char* name;
    // A std::string rather than a C string, so that a key can be the zero byte.
    std::string keys;
    int hits;
    int misses;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class KeysWithAOnShow : public testing::TestWithParam<KeyCase> {};

// The letter on show is whatever Label1 says, so the test sets it to A after Start.
TEST_P(KeysWithAOnShow, AreJudgedByte_by_byte) {
    RecordingWindow window;
    game::TypingGame game(window);
    game.K2Click();
    // Keys are judged against the caption, so this needs no fresh thread. It holds only until the
    // first hit, which deals an unknown letter; a case that hits must therefore do so with its
    // last byte.
    window.setCaption(Label::Label1, "A");
    for (char key : GetParam().keys) {
        game.FormKeyPress(key);
    }
    EXPECT_EQ(game.hits(), GetParam().hits);
    EXPECT_EQ(game.misses(), GetParam().misses);
    EXPECT_EQ(window.caption(Label::Label2),
              text(texts::hitPrefix, std::to_string(GetParam().hits)));
    EXPECT_EQ(window.caption(Label::Label3),
              text(texts::missPrefix, std::to_string(GetParam().misses)));
    // After a hit the next letter depends on the thread's earlier draws and could even be A again,
    // so the caption is checked only when nothing hit.
    if (GetParam().hits == 0) {
        EXPECT_EQ(window.caption(Label::Label1), "A");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeysWithAOnShow,
    testing::Values(KeyCase{"LowerCaseA", "a", 1, 0}, KeyCase{"UpperCaseA", "A", 1, 0},
                    KeyCase{"OtherLetter", "b", 0, 1}, KeyCase{"Digit", "1", 0, 1},
                    KeyCase{"Space", " ", 0, 1}, KeyCase{"Enter", "\r", 0, 1},
                    KeyCase{"Backspace", "\b", 0, 1}, KeyCase{"Escape", "\x1b", 0, 1},
                    KeyCase{"CtrlA", "\x01", 0, 1}, KeyCase{"Nul", std::string(1, '\0'), 0, 1},
                    // Full-width B: its lead byte misses, its trail byte is a lower-case a.
                    KeyCase{"FullWidthB", "\x82\x61", 1, 1},
                    // A half-width katakana byte has no case and is only a miss.
                    KeyCase{"HalfWidthKatakana", "\xb1", 0, 1}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A NUL is judged as the empty text, not as a one-byte text holding a zero: it can never match
// a letter, and it is told apart from a caption that holds a zero byte.
TEST(TypingGame, ANulIsJudgedAsTheEmptyText) {
    // The one-byte caption is built by count, since the literal "\0" would convert to an empty
    // string and make both rows the same.
    const std::pair<std::string, int> table[] = {{std::string(1, '\0'), 0}, {"", 1}};
    for (const auto& [letterShown, hits] : table) {
        RecordingWindow window;
        game::TypingGame game(window);
        game.K2Click();
        window.setCaption(Label::Label1, letterShown);
        game.FormKeyPress('\0');
        EXPECT_EQ(game.hits(), hits) << "caption of " << letterShown.size() << " bytes";
        // One key is judged once, so whatever is not a hit has to be a miss.
        EXPECT_EQ(game.misses(), 1 - hits);
    }
}

TEST(TypingGame, AMissLeavesTheLetterAndAHitDrawsTheNext) {
    inFreshThread([] {
        RecordingWindow window;
        game::TypingGame game(window);
        game.K2Click();
        game.FormKeyPress('z');
        EXPECT_EQ(window.caption(Label::Label1), "I");
        game.FormKeyPress('i');
        EXPECT_EQ(window.caption(Label::Label1), "Y");
        EXPECT_EQ(game.currentLetter(), 'Y');
    });
}

TEST(TypingGame, KeysWhileIdleChangeNothing) {
    RecordingWindow window;
    game::TypingGame game(window);
    // Goes through every value a byte can have, including those that are negative where char is
    // signed.
    for (int key = 0; key < 256; ++key) {
        game.FormKeyPress(static_cast<char>(key));
    }
    // Even setting a caption to the text it already has would be logged, so this is stricter than
    // the idle look.
    EXPECT_TRUE(window.log.empty());
    expectIdleLook(window, game);
}

TEST(TypingGame, AbortShowsNoBoxAndTheLetterSequenceGoesOn) {
    inFreshThread([] {
        RecordingWindow window;
        game::TypingGame game(window);
        game.K2Click();
        EXPECT_EQ(window.caption(Label::Label1), "I");
        game.FormKeyPress('i');
        EXPECT_EQ(window.caption(Label::Label1), "Y");
        game.FormKeyPress('x');
        game.Timer1Timer();

        window.log.clear();
        game.K3Click();
        const std::vector<std::string> expected{
            "K2 shown",
            "K3 hidden",
            "Timer1=0",
            text("Label1=", texts::idleLetter),
            text("Label2=", texts::hitPrefix),
            text("Label3=", texts::missPrefix),
            text("Label4=", texts::timePrefix),
        };
        EXPECT_EQ(window.log, expected);
        expectIdleLook(window, game);

        game.K2Click();
        // The fresh sequence opens I, Y, O: the first Start dealt I, the hit dealt Y, and neither
        // the miss nor the abort dealt any, so this Start gets O.
        EXPECT_EQ(window.caption(Label::Label1), "O");
        EXPECT_EQ(window.caption(Label::Label2), text(texts::hitPrefix, "0"));
        EXPECT_EQ(window.caption(Label::Label3), text(texts::missPrefix, "0"));
        EXPECT_EQ(window.caption(Label::Label4), text(texts::timePrefix, "60", texts::secondsUnit));
        EXPECT_EQ(game.secondsLeft(), 59);
    });
}

TEST(TypingGame, AStartWhoseTimerFailsReturnsToIdleAndPassesTheErrorOn) {
    inFreshThread([] {
        RecordingWindow window;
        window.timerFails = true;
        game::TypingGame game(window);
        EXPECT_THROW(game.K2Click(), std::runtime_error);
        // The menu, counts and time line change before the timer is asked for, so a refused Start
        // has to put them all back.
        expectIdleLook(window, game);

        game.FormKeyPress('i');
        // Idle shows no letter that i could match, so a judged key would have counted as a miss;
        // zero shows it was ignored.
        EXPECT_EQ(game.misses(), 0);

        // No letter was drawn, so a working Start still opens with the first letter.
        window.timerFails = false;
        game.K2Click();
        EXPECT_TRUE(game.running());
        EXPECT_EQ(window.caption(Label::Label1), "I");
    });
}

} // namespace
