// The window's keyboard rule, the one the Qt window and the page both ask: which keys are judged
// as which bytes, which belong to the menu bar, and which keep the platform's own action from
// happening. Each front end only names its keys for it.
#include "KeyRule.h"

#include <gtest/gtest.h>

namespace {

using shell::KeyOutcome;
using shell::KeyPress;
using shell::NamedKey;
using Action = KeyOutcome::Action;

// A press names just the fields that matter to its case and leaves the others at their defaults,
// so an empty press stands for a key with no name, letter or text.
struct KeyCase {
    const char* name;
    KeyPress press;
    KeyOutcome outcome;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class KeyRule : public testing::TestWithParam<KeyCase> {};

// The whole outcome is compared: the action, the bytes to judge and whether the platform's own
// action is held back.
TEST_P(KeyRule, DecidesWhatAKeyDoes) {
    EXPECT_EQ(shell::keyOutcome(GetParam().press), GetParam().outcome);
}

// Nothing is judged in either of these two; they differ in the last field. With false the platform
// goes on to handle the key, with true it does not.
const KeyOutcome nothing{Action::Nothing, {}, false};
const KeyOutcome kept{Action::Nothing, {}, true};

// Ordinary text is judged but not consumed, while Return, Backspace, Escape and control characters
// are both judged and consumed.
KeyOutcome judged(std::string bytes, bool consumed) {
    return {Action::Judge, std::move(bytes), consumed};
}

// Several cases fix which rule wins when two could apply. Menu mode comes before F10 and before
// text, and Alt with another key is left alone even when text came with it. Ctrl with a letter
// gives the letter's place in the alphabet whatever its case and even without text: A is 1, z is
// 26, or 0x1A. A named key decides its own byte, so Ctrl with Return is still "\r", and three
// presses in one event give three of them. Delete drops the 0x7F it arrives with.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRule,
    testing::Values(
        KeyCase{"ALetterIsItsText", {.letter = 'A', .text = "a"}, judged("a", false)},
        KeyCase{"ACommitIsEveryByte", {.text = "\x82\x60\x41"}, judged("\x82\x60\x41", false)},
        KeyCase{"AKeyWithoutTextDoesNothing", {}, nothing},
        KeyCase{"DeleteTypesNothingThoughXGivesIt0x7F",
                {.key = NamedKey::Delete, .text = "\x7f"},
                kept},
        KeyCase{"F10EntersMenuMode", {.key = NamedKey::F10}, {Action::EnterMenuMode, {}, true}},
        KeyCase{"ShiftF10IsNotMenuMode", {.key = NamedKey::F10, .shift = true}, nothing},
        KeyCase{"CtrlF10IsNotMenuMode", {.key = NamedKey::F10, .control = true}, nothing},
        KeyCase{"MetaF10IsNotMenuMode", {.key = NamedKey::F10, .otherModifier = true}, nothing},
        KeyCase{"AltAloneEntersMenuModeOnRelease",
                {.key = NamedKey::Alt, .alt = true},
                {Action::EnterMenuModeOnRelease, {}, true}},
        KeyCase{
            "AnAltCombinationIsTheMenuBars", {.letter = 'A', .text = "a", .alt = true}, nothing},
        KeyCase{"AltReturnIsTheMenuBars", {.key = NamedKey::Return, .alt = true}, nothing},
        KeyCase{"MenuModeKeepsEveryKey", {.letter = 'A', .text = "a", .menuMode = true}, nothing},
        KeyCase{"MenuModeKeepsF10Too", {.key = NamedKey::F10, .menuMode = true}, nothing},
        KeyCase{"ReturnIsCarriageReturn", {.key = NamedKey::Return}, judged("\r", true)},
        KeyCase{"AHeldReturnOnceEachRepeat",
                {.key = NamedKey::Return, .text = "\r\r\r", .presses = 3},
                judged("\r\r\r", true)},
        KeyCase{"BackspaceIsEight", {.key = NamedKey::Backspace}, judged("\b", true)},
        KeyCase{"EscapeIs27", {.key = NamedKey::Escape, .text = "\x1b"}, judged("\x1b", true)},
        KeyCase{"TabIsADialogKey", {.key = NamedKey::Tab, .text = "\t"}, kept},
        KeyCase{"TabWithAMouseButtonHeldIsNine",
                {.key = NamedKey::Tab, .mouseButtonHeld = true},
                judged("\t", true)},
        KeyCase{"CtrlWithALetterIsItsControlCharacter",
                {.letter = 'A', .text = "\x01", .control = true},
                judged("\x01", true)},
        KeyCase{
            "CtrlWithALowerCaseLetterToo", {.letter = 'z', .control = true}, judged("\x1a", true)},
        KeyCase{"CtrlWithADigitWithoutTextDoesNothing", {.control = true}, nothing},
        KeyCase{"CtrlReturnIsStillCarriageReturn",
                {.key = NamedKey::Return, .control = true},
                judged("\r", true)}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
