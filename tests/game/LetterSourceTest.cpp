// The letter source must deal the same sequence in every launch: these are the values a fresh
// program has to produce.
#include "LetterSource.h"
#include "FreshThread.h"

#include <gtest/gtest.h>

#include <string>

TEST(LetterSource, FirstRawValueOfAFreshStateIs346) {
    inFreshThread([] { EXPECT_EQ(game::draw(0x7FFFFFFF), 346); });
}

TEST(LetterSource, FirstThirtyLettersOfAFreshProcess) {
    inFreshThread([] {
        std::string letters;
        for (int i = 0; i < 30; ++i) {
            letters += static_cast<char>('A' + game::draw(26));
        }
        EXPECT_EQ(letters, "IYOUWAEOJMXFKAEDVJYPZDSQSUGRXU");
    });
}

TEST(LetterSource, DrawOfZeroReturnsZeroAndLeavesTheStateAlone) {
    inFreshThread([] {
        EXPECT_EQ(game::draw(0), 0);
        EXPECT_EQ(game::draw(0), 0);
        EXPECT_EQ(game::draw(26), 'I' - 'A');
    });
}

TEST(LetterSource, EachThreadStartsFromTheSameState) {
    int first = -1;
    int second = -1;
    inFreshThread([&] { first = game::draw(26); });
    inFreshThread([&] { second = game::draw(26); });
    EXPECT_EQ(first, 'I' - 'A');
    EXPECT_EQ(second, first);
}
