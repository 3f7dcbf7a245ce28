#pragma once

// The promises every window makes to the game (game::GameWindow), written once and held against
// each of the four: the recording double, the Qt window, the Windows window (under Wine) and the
// page's window (in Chromium, tests/web/WebWindowContractPage.cpp). A harness gives a test
// one fresh window and the means to watch it as a person would:
//
//   game::GameWindow& window();
//   std::string shownText(game::Label); // what the label shows, in UTF-8
//   int changesShown(game::Label);  // repaints and accessibility events of the label so far
//   bool itemShown(game::MenuItem); // whether the menu lists the item
//   void wait(int milliseconds);    // lets that much time pass, with events running
//   int ticks();                    // ticks of the countdown so far
//   // Runs `whileOpen` with the title and text (UTF-8) of the next box while it is open, then
//   // closes it as a player would.
//   void duringNextBox(std::function<void(const std::string&, const std::string&)> whileOpen);
//
// For TimerRefusalContract:
//
//   void refuseTimers(); // the platform refuses every timer from now on
//
// A harness of a window a person types into also offers, for WindowInputContract:
//
//   void typeKey(char);  // a character key, as the keyboard sends it
//   void chooseAbort();  // the Abort item, as a person chooses it
//   int keysJudged();    // keys the game has judged so far
//   bool running();      // whether the game still runs
//
// Timing: a tick is expected no earlier and no later than 200 ms around its due time, so that a
// loaded machine does not fail the contract and a timer that kept or lost its phase still does.
#include "GameWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

template <typename Harness> class GameWindowContract : public testing::Test {
protected:
    Harness harness;
    game::GameWindow& window() { return harness.window(); }
};

TYPED_TEST_SUITE_P(GameWindowContract);

TYPED_TEST_P(GameWindowContract, ACaptionReadsBackByteForByteAndShowsItsCharacters) {
    // Trail bytes 0x5C and 0x60 are the ASCII backslash and grave accent: a converter that treats
    // the text as ASCII, or as strict Shift-JIS, loses them.
    const std::pair<std::string_view, std::string_view> captions[] = {
        {"A", "A"},
        {"\x81\x48", "？"},
        {"\x83\x5c", "ソ"},
        {"\x95\x5c", "表"},
        {"\x81\x60", "～"},
        {"\xb1", "ｱ"},
        {"\x82\x61", "Ｂ"},
        {"\x5c", "\\"},
        {"\x90\xb3\x89\xf0\x90\x94\x81\x46\x31\x32", "正解数：12"},
    };
    for (const auto label : {game::Label::Label1, game::Label::Label3}) {
        for (const auto& [bytes, characters] : captions) {
            this->window().setCaption(label, bytes);
            EXPECT_EQ(this->window().caption(label), bytes);
            EXPECT_EQ(this->harness.shownText(label), characters);
        }
    }
}

TYPED_TEST_P(GameWindowContract, TheCaptionItAlreadyShowsChangesNothing) {
    auto& window = this->window();
    window.setCaption(game::Label::Label2, "B");
    this->harness.wait(50);
    const int afterFirst = this->harness.changesShown(game::Label::Label2);
    window.setCaption(game::Label::Label2, "B");
    this->harness.wait(50);
    EXPECT_EQ(this->harness.changesShown(game::Label::Label2), afterFirst);
    // The control: a new caption is seen.
    window.setCaption(game::Label::Label2, "C");
    this->harness.wait(50);
    EXPECT_GT(this->harness.changesShown(game::Label::Label2), afterFirst);
}

TYPED_TEST_P(GameWindowContract, AnItemIsListedOnlyWhileShown) {
    auto& window = this->window();
    for (const auto item : {game::MenuItem::K2, game::MenuItem::K3}) {
        window.setItemVisible(item, true);
        EXPECT_TRUE(this->harness.itemShown(item));
        window.setItemVisible(item, false);
        EXPECT_FALSE(this->harness.itemShown(item));
        window.setItemVisible(item, true);
        EXPECT_TRUE(this->harness.itemShown(item));
    }
}

TYPED_TEST_P(GameWindowContract, ANewIntervalRestartsWithItsFirstTickAFullPeriodLater) {
    auto& window = this->window();
    window.setTimerInterval(1000);
    this->harness.wait(600);
    window.setTimerInterval(800);
    this->harness.wait(600); // the first period would have ended 400 ms after the change
    EXPECT_EQ(this->harness.ticks(), 0);
    this->harness.wait(500);
    EXPECT_EQ(this->harness.ticks(), 1);
    window.setTimerInterval(0);
}

TYPED_TEST_P(GameWindowContract, TheIntervalItAlreadyHasChangesNothing) {
    auto& window = this->window();
    window.setTimerInterval(1000);
    this->harness.wait(600);
    window.setTimerInterval(1000);
    this->harness.wait(700); // due 400 ms after the second call; a restart would make it 1000
    EXPECT_EQ(this->harness.ticks(), 1);
    window.setTimerInterval(0);
}

TYPED_TEST_P(GameWindowContract, ZeroStopsTheCountdown) {
    auto& window = this->window();
    window.setTimerInterval(300);
    this->harness.wait(450);
    const int ticked = this->harness.ticks();
    EXPECT_EQ(ticked, 1);
    window.setTimerInterval(0);
    this->harness.wait(700);
    EXPECT_EQ(this->harness.ticks(), ticked);
}

TYPED_TEST_P(GameWindowContract, ABoxShowsItsTextAndReturnsOnlyOnceClosed) {
    bool returned = false;
    std::string title;
    std::string text;
    this->harness.duringNextBox([&](const std::string& shownTitle, const std::string& shownText) {
        EXPECT_FALSE(returned);
        title = shownTitle;
        text = shownText;
    });
    this->window().showMessage("\x90\xb3\x89\xf0\x90\x94\x81\x46\x33\n\x83\x5c",
                               "\x8f\x49\x97\xb9");
    returned = true;
    EXPECT_EQ(title, "終了");
    EXPECT_EQ(text, "正解数：3\nソ");
}

REGISTER_TYPED_TEST_SUITE_P(GameWindowContract, ACaptionReadsBackByteForByteAndShowsItsCharacters,
                            TheCaptionItAlreadyShowsChangesNothing, AnItemIsListedOnlyWhileShown,
                            ANewIntervalRestartsWithItsFirstTickAFullPeriodLater,
                            TheIntervalItAlreadyHasChangesNothing, ZeroStopsTheCountdown,
                            ABoxShowsItsTextAndReturnsOnlyOnceClosed);

// A window whose harness can make the platform refuse a timer.
template <typename Harness> class TimerRefusalContract : public GameWindowContract<Harness> {};

TYPED_TEST_SUITE_P(TimerRefusalContract);

TYPED_TEST_P(TimerRefusalContract, ATimerThePlatformRefusesThrowsAndNeverTicks) {
    this->harness.refuseTimers();
    EXPECT_ANY_THROW(this->window().setTimerInterval(300));
    this->harness.wait(500);
    EXPECT_EQ(this->harness.ticks(), 0);
}

REGISTER_TYPED_TEST_SUITE_P(TimerRefusalContract, ATimerThePlatformRefusesThrowsAndNeverTicks);

// A window a person types into and chooses from holds both back while a box is open: the box
// has them. The harness's window runs a game, so that a key is judged and Abort could end it.
template <typename Harness> class WindowInputContract : public GameWindowContract<Harness> {};

TYPED_TEST_SUITE_P(WindowInputContract);

TYPED_TEST_P(WindowInputContract, KeysAndCommandsWaitWhileABoxIsOpen) {
    auto& harness = this->harness;
    // The control: outside a box, a key is judged.
    harness.typeKey('1');
    harness.wait(50);
    const int judged = harness.keysJudged();
    ASSERT_EQ(judged, 1);

    bool opened = false;
    harness.duringNextBox([&](const std::string&, const std::string&) {
        opened = true;
        harness.typeKey('2');
        harness.chooseAbort();
        harness.wait(100);
        EXPECT_EQ(harness.keysJudged(), judged);
        EXPECT_TRUE(harness.running());
    });
    this->window().showMessage("\x8f\x49\x97\xb9", "\x8f\x49\x97\xb9");
    ASSERT_TRUE(opened);
    harness.wait(100);
    EXPECT_EQ(harness.keysJudged(), judged);
    EXPECT_TRUE(harness.running());
}

REGISTER_TYPED_TEST_SUITE_P(WindowInputContract, KeysAndCommandsWaitWhileABoxIsOpen);
