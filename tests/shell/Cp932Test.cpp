// Keys are judged as the bytes Windows' code page 932 gives them, and captions must come back as
// set: the shared cases through the converter itself, as the browser calls it.
#include "Cp932.h"
#include "Cp932CaseCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::u16string toUtf16(std::string_view bytes) {
    const std::u32string codePoints = cp932::toCodePoints(bytes);
    return {codePoints.begin(), codePoints.end()};
}

TEST(Cp932, GivesEveryFrontEndsCases) {
    EXPECT_THAT(cp932::cases::failures(cp932::fromUtf16, toUtf16), testing::IsEmpty());
}

TEST(Cp932, GivesEachCodePointAloneTheSameBytes) {
    EXPECT_EQ(cp932::fromCodePoint(U'\u301C'), "\x81\x60");
    EXPECT_EQ(cp932::fromCodePoint(U'\U00020BB7'), "?");
    EXPECT_EQ(cp932::fromCodePoint(char32_t{0xD800}), "?");
    EXPECT_EQ(cp932::fromCodePoint(char32_t{0x110000}), "?");
}

TEST(Cp932, DecodesToUtf8) {
    EXPECT_EQ(cp932::toUtf8("\x90\xb3\x89\xf0\x90\x94\x81\x46\x31\x32"), "正解数：12");
    EXPECT_EQ(cp932::toUtf8("\xb1\x81\x60"
                            "A\x80"),
              "ｱ～A\uFFFD");
}

} // namespace
