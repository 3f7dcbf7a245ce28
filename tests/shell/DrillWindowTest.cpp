// The window every front end shares keeps the captions and items the game reads back, draws only
// what changed, runs the countdown only for a new period, and tells a player who plays by ear of
// each change worth telling; a message told while the player is away waits for their return. The
// view is a recording one: what it is asked to draw and say is what a front end would show.
#include "DrillWindow.h"
#include "CountLine.h"
#include "Cp932.h"
#include "RecordingView.h"
#include "Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Label;
using testing::ElementsAre;
using testing::IsEmpty;
namespace texts = game::texts;

// The captions are built with the game's own line format, so a case sets the same text the game
// would. misses(1) is the prefix followed by 1, which shows up in the drawn list as
// "Label3=まちがえた数：1".
std::string misses(int count) {
    return game::countLine(texts::missPrefix, count);
}
std::string hits(int count) {
    return game::countLine(texts::hitPrefix, count);
}
// This line carries a unit after the number. The cases use 30 because a change to that count has a
// message of its own, which makes it a fair test of what happens to the seconds while the player
// is away.
std::string seconds(int count) {
    return game::countLine(texts::timePrefix, count, texts::secondsUnit);
}

// One step of what happens to the window: a caption set by the game, the player leaving or
// coming back (the view reports it), or the event loop coming round.
struct Step {
    // Away and Present flip the view's flag without telling the window. Back sets the flag and
    // also calls playerBack, so a case can tell a reported return from an unreported one. The
    // label and text below are read for Caption steps and ignored for the rest.
    enum Kind { Caption, Away, Present, Back, LoopRuns } kind;
    Label label = Label::Label1;
    std::string text;
};
Step caption(Label label, std::string text) {
    return {Step::Caption, label, std::move(text)};
}
// The four steps without a caption still name a label to fill the struct; the test loop does not
// look at it.
const Step away{Step::Away, Label::Label1, {}};
const Step present{Step::Present, Label::Label1, {}};
const Step back{Step::Back, Label::Label1, {}};
const Step loopRuns{Step::LoopRuns, Label::Label1, {}};

// Both lists are compared whole and in order, so a surplus drawing or a repeated message fails a
// case just as a lacking one does.
struct TellingCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> drawn;
    std::vector<std::string> said;
};

void PrintTo(const TellingCase& tellingCase, std::ostream* out) {
    *out << tellingCase.name;
}

class Telling : public testing::TestWithParam<TellingCase> {};

// Plays the steps of one case against a new window, then compares the two records the view kept.
// The view is declared before the window that draws on it, so it is also destroyed after it.
TEST_P(Telling, DrawsAndSaysWhatItShould) {
    RecordingView view;
    shell::DrillWindow window(view);
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Caption:
            window.setCaption(step.label, step.text);
            // The caption must read back after each set, even when the step drew nothing because
            // the text was unchanged.
            EXPECT_EQ(window.caption(step.label), step.text);
            break;
        case Step::Away:
            view.present = false;
            break;
        case Step::Present:
            view.present = true;
            break;
        case Step::Back:
            // The flag goes up before the window is told, so the player already counts as present
            // when playerBack runs.
            view.present = true;
            window.playerBack();
            break;
        case Step::LoopRuns:
            // A waiting message is said at this step and not at Back: the case that ends on Back
            // expects the miss drawn but nothing said.
            view.runSoon();
            break;
        }
    }
    EXPECT_EQ(view.drawn, GetParam().drawn);
    EXPECT_EQ(view.said, GetParam().said);
}

// One message can wait at a time. In TheLatestMessageAwayIsSaidOnceBack, "A" waits first, the miss
// replaces it with "1", the first loop run says "1", and the second return finds nothing left. The
// seconds are dropped while away and do not displace a waiting "1". A message said directly also
// empties the slot, so after misses(2) the old "1" is not heard. In AHitSaysTheLetterNowOnShow the
// letter changes to B silently and the hit count then says "B", so the letter has to be set before
// the count.
INSTANTIATE_TEST_SUITE_P(
    Changes, Telling,
    testing::Values(TellingCase{"TheFirstLetterIsDrawnAndSaid",
                                {caption(Label::Label1, "A")},
                                {"Label1=A"},
                                {"A"}},
                    TellingCase{"TheCaptionItAlreadyHasDrawsAndSaysNothing",
                                {caption(Label::Label2, std::string(texts::hitPrefix)),
                                 caption(Label::Label1, "A"), caption(Label::Label1, "A")},
                                {"Label1=A"},
                                {"A"}},
                    TellingCase{"AHitSaysTheLetterNowOnShow",
                                {caption(Label::Label1, "A"), caption(Label::Label1, "B"),
                                 caption(Label::Label2, hits(1))},
                                {"Label1=A", "Label1=B", "Label2=正解数：1"},
                                {"A", "B"}},
                    TellingCase{"AMessageAwayWaitsUntilTheLoopRunsAfterThePlayerIsBack",
                                {away, caption(Label::Label3, misses(1)), back},
                                {"Label3=まちがえた数：1"},
                                {}},
                    TellingCase{"TheLatestMessageAwayIsSaidOnceBack",
                                {away, caption(Label::Label1, "A"),
                                 caption(Label::Label3, misses(1)), back, loopRuns, back, loopRuns},
                                {"Label1=A", "Label3=まちがえた数：1"},
                                {"1"}},
                    TellingCase{"TheSecondsAwayAreNotKeptAndLeaveTheWaitingMessage",
                                {away, caption(Label::Label3, misses(1)),
                                 caption(Label::Label4, seconds(30)), back, loopRuns},
                                {"Label3=まちがえた数：1", "Label4=のこり時間：30秒"},
                                {"1"}},
                    TellingCase{"TheSecondsAloneAwayAreNeverSaid",
                                {away, caption(Label::Label4, seconds(30)), back, loopRuns},
                                {"Label4=のこり時間：30秒"},
                                {}},
                    TellingCase{"AMessageSaidOnceBackReplacesTheWaitingOne",
                                {away, caption(Label::Label3, misses(1)), back,
                                 caption(Label::Label3, misses(2)), loopRuns},
                                {"Label3=まちがえた数：1", "Label3=まちがえた数：2"},
                                {"2"}},
                    TellingCase{"NothingWaitsWhenThePlayerCameBackUnannounced",
                                {away, caption(Label::Label3, misses(1)), present,
                                 caption(Label::Label3, misses(2)), back, loopRuns},
                                {"Label3=まちがえた数：1", "Label3=まちがえた数：2"},
                                {"2"}}),
    [](const testing::TestParamInfo<TellingCase>& info) { return info.param.name; });

// A return with nothing waiting must leave the view's queue empty. The second playerBack comes
// while the view still reports the player away, so the one queued call follows from the waiting
// message and not from that flag.
TEST(DrillWindow, AsksForALaterCallOnlyWhenAMessageWaits) {
    RecordingView view;
    shell::DrillWindow window(view);
    window.playerBack();
    EXPECT_THAT(view.soon, IsEmpty());
    view.present = false;
    window.setCaption(Label::Label3, misses(1));
    window.playerBack();
    EXPECT_EQ(view.soon.size(), 1u);
}

// A new window starts with K2 visible and K3 hidden. Each change reaches the view within the call,
// with no loop run in between, and reads back from the window.
TEST(DrillWindow, ItemsAreDrawnAtOnceAndReadBack) {
    RecordingView view;
    shell::DrillWindow window(view);
    EXPECT_TRUE(window.itemVisible(game::MenuItem::K2));
    EXPECT_FALSE(window.itemVisible(game::MenuItem::K3));
    window.setItemVisible(game::MenuItem::K2, false);
    window.setItemVisible(game::MenuItem::K3, true);
    EXPECT_FALSE(window.itemVisible(game::MenuItem::K2));
    EXPECT_TRUE(window.itemVisible(game::MenuItem::K3));
    EXPECT_THAT(view.drawn, ElementsAre("K2 hidden", "K3 shown"));
}

TEST(DrillWindow, DrawsEverythingItHoldsForABlankView) {
    RecordingView view;
    shell::DrillWindow window(view);
    window.setCaption(Label::Label1, "W");
    // Forgets the drawing made by setCaption, so that what follows is the work of drawAll alone.
    view.drawn.clear();
    window.drawAll();
    // The order is the four labels, then the two items. Labels 2 to 4 were not set here, so they
    // show the bare prefixes the window starts with.
    EXPECT_THAT(view.drawn, ElementsAre("Label1=W", "Label2=正解数：", "Label3=まちがえた数：",
                                        "Label4=のこり時間：", "K2 shown", "K3 hidden"));
    // Drawing everything again must not repeat the letter: the single "W" comes from setCaption.
    EXPECT_THAT(view.said, ElementsAre("W"));
}

// Five calls lead to three countdowns, since the second 1000 and the second 0 equal the period
// already set. Passing a repeated period on would restart a countdown that is under way.
TEST(DrillWindow, TheCountdownRunsOnlyForANewPeriod) {
    RecordingView view;
    shell::DrillWindow window(view);
    for (const int period : {1000, 1000, 800, 0, 0}) {
        window.setTimerInterval(period);
    }
    EXPECT_THAT(view.drawn, ElementsAre("countdown 1000", "countdown 800", "countdown 0"));
}

// The view records the request even when it refuses it, hence two equal entries. The window must
// not remember a refused period: if it did, the second 1000 would look unchanged and no countdown
// would start.
TEST(DrillWindow, ARefusedCountdownThrowsAndMayBeTriedAgain) {
    RecordingView view;
    shell::DrillWindow window(view);
    view.refuseTimers = true;
    EXPECT_ANY_THROW(window.setTimerInterval(1000));
    view.refuseTimers = false;
    window.setTimerInterval(1000);
    EXPECT_THAT(view.drawn, ElementsAre("countdown 1000", "countdown 1000"));
}

// The text comes first in the call, while the record puts the title before it.
TEST(DrillWindow, ABoxGoesToTheView) {
    RecordingView view;
    shell::DrillWindow window(view);
    window.showMessage(hits(3), texts::summaryTitle);
    EXPECT_THAT(view.drawn, ElementsAre("box 終了: 正解数：3"));
}

} // namespace
