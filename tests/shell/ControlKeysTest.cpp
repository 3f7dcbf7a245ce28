/*
 * Checks which byte, if any, a control key or Ctrl with a letter yields, from tables of input and
 * expected result. The expectations in the loops are not fatal, so one run reports each row that
 * differs.
 */
#include "ControlKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using shell::ControlKey;

struct ControlKeyCase {
    ControlKey key;
    bool mouseButtonHeld;
    // nullopt means that no byte is delivered, which is not the same as a zero byte.
    std::optional<char> byte;
};

TEST(ControlKeys, EachKeyDeliversTheByteAWindowsWindowReceives) {
    const ControlKeyCase cases[] = {
        {ControlKey::Backspace, false, '\x08'}, {ControlKey::Backspace, true, '\x08'},
        {ControlKey::Tab, false, std::nullopt}, {ControlKey::Tab, true, '\x09'},
        {ControlKey::Return, false, '\x0d'},    {ControlKey::Return, true, '\x0d'},
        {ControlKey::Escape, false, '\x1b'},    {ControlKey::Escape, true, '\x1b'},
    };
    for (const auto& [key, held, byte] : cases) {
        EXPECT_EQ(shell::controlKeyByte(key, held), byte)
            << "key " << static_cast<int>(key) << ", mouse button held " << held;
    }
}

TEST(ControlKeys, CtrlWithALetterIsItsControlCharacterInEitherCase) {
    // The byte is the letter's place in the alphabet: h is eighth, 0x08, and M thirteenth, 0x0d.
    // The characters @, [, ` and { sit just outside the two letter ranges and catch a bound that
    // is off by one.
    const std::pair<char, std::optional<char>> cases[] = {
        {'a', '\x01'},       {'A', '\x01'},       {'h', '\x08'},       {'M', '\x0d'},
        {'z', '\x1a'},       {'Z', '\x1a'},       {'@', std::nullopt}, {'[', std::nullopt},
        {'`', std::nullopt}, {'{', std::nullopt}, {'1', std::nullopt},
    };
    for (const auto& [letter, byte] : cases) {
        EXPECT_EQ(shell::controlLetterByte(letter), byte) << "Ctrl+" << letter;
    }
}

} // namespace
