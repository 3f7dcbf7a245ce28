// Every text the program shows is stored as code page 932 bytes, the game's and the window's
// alike; decoding each one shows that no byte is wrong.
#include "Texts.h"
#include "Cp932.h"
#include "PageTexts.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the stored bytes and the Japanese they must decode to.
struct TextCase {
    // Doubles as the test's name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // A view that owns nothing: the text it points at must outlive the test run.
    std::string_view bytes;
    const char* japanese;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in TextCase's namespace;
// without it a failure would dump the struct's raw bytes.
void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

class ShownText : public testing::TestWithParam<TextCase> {};

// For secondsUnit, the bytes 95 62 must come back as E7 A7 92, the UTF-8 of 秒.
TEST_P(ShownText, DecodesToItsJapanese) {
    EXPECT_EQ(cp932::toUtf8(GetParam().bytes), GetParam().japanese);
}

namespace texts = shell::texts;

// The table is kept by hand, so a new text goes unchecked until it gets a row. Tests are named by
// the name field because texts repeat: summaryTitle and exitItem both read 終了.
INSTANTIATE_TEST_SUITE_P(
    AllTexts, ShownText,
    testing::Values(TextCase{"hitPrefix", game::texts::hitPrefix, "正解数："},
                    TextCase{"missPrefix", game::texts::missPrefix, "まちがえた数："},
                    TextCase{"timePrefix", game::texts::timePrefix, "のこり時間："},
                    TextCase{"secondsUnit", game::texts::secondsUnit, "秒"},
                    TextCase{"idleLetter", game::texts::idleLetter, "？"},
                    TextCase{"summaryTitle", game::texts::summaryTitle, "終了"},
                    TextCase{"summarySeparator", game::texts::summarySeparator, "\n"},
                    TextCase{"windowCaption", texts::windowCaption, "モジポン Ver0.04"},
                    TextCase{"gameMenu", texts::gameMenu, "ゲーム"},
                    TextCase{"startItem", texts::startItem, "スタート"},
                    TextCase{"abortItem", texts::abortItem, "中止"},
                    TextCase{"exitItem", texts::exitItem, "終了"},
                    TextCase{"helpMenu", texts::helpMenu, "ヘルプ"},
                    TextCase{"versionItem", texts::versionItem, "バージョン情報"},
                    TextCase{"windowFontFace", texts::windowFontFace, "ＭＳ Ｐゴシック"},
                    TextCase{"letterFontFace", texts::letterFontFace, "ＤＦPOP体"},
                    TextCase{"timerUnavailable", texts::timerUnavailable, "ﾀｲﾏｰを取得できません"},
                    TextCase{"drillEnded", texts::drillEnded, "モジポンは終了しました。"},
                    TextCase{"startAgain", texts::startAgain, "もう一度はじめる"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

} // namespace
