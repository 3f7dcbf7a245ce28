// Keys are judged as the bytes Windows' code page 932 gives them, and captions must come back as
// set: the shared cases through the converter itself, as the browser calls it.
#include "Cp932.h"
#include "Cp932CaseCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Cp932, GivesEveryFrontEndsCases) {
    EXPECT_THAT(cp932::cases::failures(cp932::fromUtf16, cp932::cases::decodeToUtf16),
                testing::IsEmpty());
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
                            "A\xFD"),
              "ｱ～A\uFFFD");
}

} // namespace
