// Every front end builds its window from these code page 932 bytes; decoding each one shows that
// no byte is wrong.
#include "WindowTexts.h"
#include "Cp932.h"

#include <gtest/gtest.h>

namespace {

// The unnamed namespace keeps this struct apart from the one of the same name in TextsTest.cpp.
struct TextCase {
    const char* name;
    std::string_view bytes;
    const char* japanese;
};

void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

// The suite name must differ from ShownText, because GoogleTest rejects one suite name with two
// fixture classes in a program.
class WindowText : public testing::TestWithParam<TextCase> {};

TEST_P(WindowText, DecodesToItsJapanese) {
    EXPECT_EQ(cp932::toUtf8(GetParam().bytes), GetParam().japanese);
}

namespace texts = shell::texts;

// The comparison is exact, so width and spacing count: ﾀｲﾏｰ is half-width, ＭＳ Ｐ full-width, and
// the caption モジポン Ver0.04 puts its space elsewhere than the About title モジポンVer 0.04.
INSTANTIATE_TEST_SUITE_P(
    AllTexts, WindowText,
    testing::Values(TextCase{"windowCaption", texts::windowCaption, "モジポン Ver0.04"},
                    TextCase{"gameMenu", texts::gameMenu, "ゲーム"},
                    TextCase{"startItem", texts::startItem, "スタート"},
                    TextCase{"abortItem", texts::abortItem, "中止"},
                    TextCase{"exitItem", texts::exitItem, "終了"},
                    TextCase{"helpMenu", texts::helpMenu, "ヘルプ"},
                    TextCase{"versionItem", texts::versionItem, "バージョン情報"},
                    TextCase{"windowFontFace", texts::windowFontFace, "ＭＳ Ｐゴシック"},
                    TextCase{"letterFontFace", texts::letterFontFace, "ＤＦPOP体"},
                    TextCase{"timerUnavailable", texts::timerUnavailable, "ﾀｲﾏｰを取得できません"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

} // namespace
