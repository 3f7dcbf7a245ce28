// The texts are stored as code page 932 bytes; decoding each one shows that no byte is wrong.
#include "Texts.h"
#include "Cp932.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    // Becomes the last part of the generated test's name, so it has to be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    std::string_view bytes;
    const char* japanese;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TextCase's namespace; a
// failure then prints the name instead of a dump of the object.
void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

class GameText : public testing::TestWithParam<TextCase> {};

TEST_P(GameText, DecodesToItsJapanese) {
    EXPECT_EQ(cp932::toUtf8(GetParam().bytes), GetParam().japanese);
}

INSTANTIATE_TEST_SUITE_P(
    AllTexts, GameText,
    testing::Values(TextCase{"hitPrefix", game::texts::hitPrefix, "正解数："},
                    TextCase{"missPrefix", game::texts::missPrefix, "まちがえた数："},
                    TextCase{"timePrefix", game::texts::timePrefix, "のこり時間："},
                    TextCase{"secondsUnit", game::texts::secondsUnit, "秒"},
                    TextCase{"idleLetter", game::texts::idleLetter, "？"},
                    TextCase{"summaryTitle", game::texts::summaryTitle, "終了"},
                    TextCase{"summarySeparator", game::texts::summarySeparator, "\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

} // namespace
