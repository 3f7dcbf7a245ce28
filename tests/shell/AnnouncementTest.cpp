// What a player who plays by ear is told for each change of a line: one table, which every front
// end's announcer follows. Lines are written with the game's own count-line format, so a change of
// that format that the announcer could not read would fail here.
#include "Announcement.h"
#include "CountLine.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace texts = game::texts;
using game::countLine;
using game::Label;

constexpr std::string_view letter = "Q";

std::string hits(int count) {
    return countLine(texts::hitPrefix, count);
}
std::string misses(int count) {
    return countLine(texts::missPrefix, count);
}
std::string seconds(int count) {
    return countLine(texts::timePrefix, count, texts::secondsUnit);
}

struct Change {
    const char* name;
    Label line;
    std::string before;
    std::string after;
    std::optional<std::string> message;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class LineChange : public testing::TestWithParam<Change> {};

TEST_P(LineChange, TellsAtMostOneMessage) {
    const Change& change = GetParam();
    EXPECT_EQ(shell::announcement(change.line, change.before, change.after, letter),
              change.message);
}

const std::string idle(texts::idleLetter);
// Written out byte for byte, not with the format under test: のこり時間：30秒 Q, のこり時間：10秒
// Q.
const std::string halfwayMessage = "\x82\xcc\x82\xb1\x82\xe8\x8e\x9e\x8a\xd4\x81\x46"
                                   "30\x95\x62 Q";
const std::string lastStretchMessage = "\x82\xcc\x82\xb1\x82\xe8\x8e\x9e\x8a\xd4\x81\x46"
                                       "10\x95\x62 Q";

INSTANTIATE_TEST_SUITE_P(
    AGame, LineChange,
    testing::Values(
        Change{"StartShowsTheFirstLetter", Label::Label1, idle, "I", "I"},
        Change{"AHitDrawsTheNextLetter", Label::Label1, "I", "Y", std::nullopt},
        Change{"TheEndOfAGame", Label::Label1, "Y", idle, idle},
        Change{"StartZeroesTheHits", Label::Label2, std::string(texts::hitPrefix), hits(0),
               std::nullopt},
        Change{"AHitTellsTheLetterOnShow", Label::Label2, hits(0), hits(1), "Q"},
        Change{"TheTenthHit", Label::Label2, hits(9), hits(10), "Q"},
        Change{"IdleHits", Label::Label2, hits(4), std::string(texts::hitPrefix), std::nullopt},
        Change{"AMissTellsTheCountAlone", Label::Label3, misses(0), misses(1), "1"},
        Change{"ATwelfthMiss", Label::Label3, misses(11), misses(12), "12"},
        Change{"StartZeroesTheMisses", Label::Label3, std::string(texts::missPrefix), misses(0),
               std::nullopt},
        Change{"IdleMisses", Label::Label3, misses(2), std::string(texts::missPrefix),
               std::nullopt},
        Change{"StartsMinute", Label::Label4, std::string(texts::timePrefix), seconds(60),
               std::nullopt},
        Change{"ATick", Label::Label4, seconds(32), seconds(31), std::nullopt},
        Change{"Halfway", Label::Label4, seconds(31), seconds(30), halfwayMessage},
        Change{"TheLastStretch", Label::Label4, seconds(11), seconds(10), lastStretchMessage},
        Change{"TheLastSecond", Label::Label4, seconds(2), seconds(1), std::nullopt},
        // The summary box speaks for itself.
        Change{"TheLastTick", Label::Label4, seconds(1), seconds(0), std::nullopt},
        Change{"IdleTime", Label::Label4, seconds(0), std::string(texts::timePrefix), std::nullopt},
        Change{"NoCount", Label::Label4, std::string(texts::timePrefix),
               std::string(texts::timePrefix) + std::string(texts::secondsUnit), std::nullopt},
        Change{"MoreThanACount", Label::Label4, std::string(texts::timePrefix), seconds(300),
               std::nullopt}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The format the game writes is the one the announcer reads back.
TEST(CountLine, ReadsBackTheNumberItWrote) {
    for (const int number : {0, 7, 30, 59, 2147483647}) {
        EXPECT_EQ(game::countIn(countLine(texts::timePrefix, number, texts::secondsUnit),
                                texts::timePrefix, texts::secondsUnit),
                  number);
    }
    EXPECT_EQ(game::countIn(std::string(texts::hitPrefix) + "1 ", texts::hitPrefix), std::nullopt);
    EXPECT_EQ(game::countIn(std::string(texts::missPrefix) + "12", texts::hitPrefix), std::nullopt);
}

} // namespace
