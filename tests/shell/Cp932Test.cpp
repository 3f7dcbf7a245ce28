// Keys are judged as the bytes Windows' code page 932 gives them, and captions must come back
// as set; these cases are where code page 932 differs from strict Shift-JIS or from Qt's codec.
#include "Cp932.h"

#include <gtest/gtest.h>

namespace {

struct CodePointCase {
    const char* name;
    char32_t codePoint;
    std::string bytes;
};

void PrintTo(const CodePointCase& codePointCase, std::ostream* out) {
    *out << codePointCase.name;
}

class CodePoint : public testing::TestWithParam<CodePointCase> {};

TEST_P(CodePoint, EncodesAsWindowsDoes) {
    EXPECT_EQ(cp932::fromCodePoint(GetParam().codePoint), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodePoint,
    testing::Values(
        CodePointCase{"Ascii", U'a', "a"}, CodePointCase{"Nul", U'\0', std::string(1, '\0')},
        CodePointCase{"Delete", U'\x7f', "\x7f"}, CodePointCase{"FullWidthB", U'Ｂ', "\x82\x61"},
        CodePointCase{"HalfWidthKatakana", U'ｱ', "\xb1"}, CodePointCase{"Yen", U'¥', "\x5c"},
        CodePointCase{"WaveDash", U'～', "\x81\x60"}, CodePointCase{"CircledOne", U'①', "\x87\x40"},
        CodePointCase{"IbmExtension", U'髙', "\xfb\xfc"},
        CodePointCase{"Emoji", U'\U0001F600', "?"}, CodePointCase{"LatinWithAccent", U'é', "?"},
        CodePointCase{"Replacement", U'\uFFFD', "?"},
        CodePointCase{"LoneSurrogate", char32_t{0xD800}, "?"},
        CodePointCase{"BeyondUnicode", char32_t{0x110000}, "?"}),
    [](const testing::TestParamInfo<CodePointCase>& info) { return info.param.name; });

TEST(Cp932Decoding, GivesTheJapaneseText) {
    EXPECT_EQ(cp932::toUtf8("\x90\xb3\x89\xf0\x90\x94\x81\x46\x31\x32"), "正解数：12");
}

TEST(Cp932Decoding, MarksBytesWithoutMeaningAndGoesOn) {
    // 0x80 is unassigned and a lone lead byte at the end is incomplete.
    EXPECT_EQ(cp932::toUtf8("A\x80"
                            "B\x82"),
              "A\uFFFDB\uFFFD");
}

TEST(Cp932Decoding, HandlesTextLongerThanOneConversionBuffer) {
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        bytes += "\x82\x61";
        expected += "Ｂ";
    }
    EXPECT_EQ(cp932::toUtf8(bytes), expected);
}

} // namespace
