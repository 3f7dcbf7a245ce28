// The page's drill, built natively over a recording view: what the script hands in reaches the
// game only when a desktop window would let it, never while a box is open or holds the module
// waiting in a handler, and never through a hidden item. Each case has a control that must show.
#include "Page.h"
#include "Cp932.h"
#include "PageView.h"
#include "RecordingView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::Contains;
using testing::ElementsAre;
using web::Command;

class RecordingPage : public Recording<web::PageView> {
public:
    void showPartText(std::string_view id, std::string_view text) override {
        drawn.push_back(std::string(id) + "=" + cp932::toUtf8(text));
    }
    void sizeWindow(int width, int height) override {
        drawn.push_back("window " + std::to_string(width) + "x" + std::to_string(height));
    }
    void placePart(std::string_view id, const shell::layout::Rect& place, int fontHeight,
                   std::string_view face) override {
        drawn.push_back(std::string(id) + " at " + std::to_string(place.left) + "," +
                        std::to_string(place.top) + " " + std::to_string(fontHeight) + "px " +
                        cp932::toUtf8(face));
    }
    void openBox(std::string_view text, std::string_view title) override {
        drawn.push_back("open " + cp932::toUtf8(title) + ": " + cp932::toUtf8(text));
        ++aboutBoxes;
    }
    void endDrill(std::string_view ended, std::string_view again) override {
        drawn.push_back("ended " + cp932::toUtf8(ended) + " / " + cp932::toUtf8(again));
    }
    int boxesOpen() const override { return aboutBoxes + boxesShowing; }

    int aboutBoxes = 0;
};

class PageTest : public testing::Test {
protected:
    RecordingPage view;
    web::Page page{view};

    int judged() const { return page.game().hits() + page.game().misses(); }
};

TEST_F(PageTest, OpeningShowsThePartsAndEveryLineAndItem) {
    page.open();
    EXPECT_THAT(view.drawn, Contains("window 236x101"));
    EXPECT_THAT(view.drawn, Contains("Form1=モジポン Ver0.04"));
    EXPECT_THAT(view.drawn, Contains("M_Ver=バージョン情報"));
    EXPECT_THAT(view.drawn, Contains("Label1 at 152,0 64px ＤＦPOP体"));
    EXPECT_THAT(view.drawn, Contains("Label4 at 6,38 12px ＭＳ Ｐゴシック"));
    EXPECT_THAT(view.drawn, Contains("Label1=？"));
    EXPECT_THAT(view.drawn, Contains("K3 hidden"));
}

TEST_F(PageTest, AHiddenItemsCommandDoesNothing) {
    page.command(Command::Abort);
    EXPECT_FALSE(page.game().running());
    page.command(Command::Start);
    ASSERT_TRUE(page.game().running());
    page.command(Command::Start);
    EXPECT_THAT(view.drawn, testing::Not(Contains("countdown 0")));
    page.command(Command::Abort);
    EXPECT_FALSE(page.game().running());
}

TEST_F(PageTest, NothingEntersWhileTheAboutBoxIsOpenButTicks) {
    page.command(Command::Start);
    page.command(Command::About);
    ASSERT_EQ(view.aboutBoxes, 1);
    page.type(u"a");
    page.keyDown("Enter", false, false, false, false);
    page.command(Command::Abort);
    page.command(Command::Exit);
    page.command(Command::About);
    EXPECT_EQ(judged(), 0);
    EXPECT_TRUE(page.game().running());
    EXPECT_EQ(view.aboutBoxes, 1);
    // The countdown goes on under it, as under a desktop's box.
    page.tick();
    EXPECT_THAT(view.drawn, Contains("Label4=のこり時間：59秒"));
    // The control: once it is closed, the same key is judged.
    view.aboutBoxes = 0;
    page.keyDown("Enter", false, false, false, false);
    EXPECT_EQ(judged(), 1);
}

TEST_F(PageTest, NothingEntersWhileTheModuleWaitsInABox) {
    page.command(Command::Start);
    for (int tick = 0; tick < 59; ++tick) {
        page.tick();
    }
    bool opened = false;
    view.whileBoxOpen = [&] {
        opened = true;
        // The summary's box is on its own, as the page's dialog is: none of the others counts.
        view.aboutBoxes = 0;
        const int before = judged();
        page.tick();
        page.type(u"x");
        page.keyDown("Escape", false, false, false, false);
        page.command(Command::Start);
        page.command(Command::About);
        EXPECT_EQ(judged(), before);
        EXPECT_EQ(view.aboutBoxes, 0);
        EXPECT_TRUE(page.game().running());
    };
    page.tick();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(page.game().running());
    // The control: after the box, Start runs.
    page.command(Command::Start);
    EXPECT_TRUE(page.game().running());
}

TEST_F(PageTest, ExitEndsTheDrillWithItsTexts) {
    page.command(Command::Exit);
    EXPECT_THAT(view.drawn, ElementsAre("ended モジポンは終了しました。 / もう一度はじめる"));
}

TEST_F(PageTest, ATypedTextIsJudgedAsItsCodePage932Bytes) {
    page.command(Command::Start);
    // Ａ is two bytes, a lone surrogate one "?": three misses unless the letter is one of them.
    page.type(u"\uff21\xd800");
    EXPECT_EQ(judged(), 3);
}

TEST_F(PageTest, AMessageToldWhileThePlayerIsAwayIsSaidWhenTheyAreBack) {
    page.command(Command::Start);
    ASSERT_EQ(view.said.size(), 1u);
    view.present = false;
    page.type(u"12");
    EXPECT_EQ(view.said.size(), 1u);
    view.present = true;
    page.playerBack();
    EXPECT_EQ(view.said.size(), 1u);
    view.runSoon();
    // The latest of the two misses, once.
    EXPECT_THAT(view.said, ElementsAre(testing::_, "2"));
}

TEST_F(PageTest, AFailureInAHandlerIsShownInABox) {
    view.refuseTimers = true;
    page.command(Command::Start);
    EXPECT_THAT(view.drawn, Contains("box mojipon: no timer."));
    EXPECT_FALSE(page.game().running());
}

} // namespace
