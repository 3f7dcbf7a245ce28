// Black lines are drawn on a button face only where they can be read as normal text (4.5:1);
// a face between the large-text 3:1 and 4.5:1 gets the scheme's own text colour instead.
#include "TextContrast.h"

#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char* name;
    shell::Rgb face;
    bool blackReadable;
};

void PrintTo(const FaceCase& faceCase, std::ostream* out) {
    *out << faceCase.name;
}

class BlackOnFace : public testing::TestWithParam<FaceCase> {};

TEST_P(BlackOnFace, IsReadableOnlyAtNormalTextContrast) {
    EXPECT_EQ(shell::readableOn({0, 0, 0}, GetParam().face), GetParam().blackReadable);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, BlackOnFace,
    testing::Values(FaceCase{"StandardButtonFace", {240, 240, 240}, true},
                    FaceCase{"ClassicGrey", {192, 192, 192}, true},
                    FaceCase{"JustAboveNormalText", {117, 117, 117}, true},
                    // 4.49:1 and 4.24:1: enough for large text, not for the window's lines.
                    FaceCase{"JustBelowNormalText", {116, 116, 116}, false},
                    FaceCase{"BetweenLargeAndNormalText", {112, 112, 112}, false},
                    FaceCase{"JustAboveLargeText", {90, 90, 90}, false},
                    FaceCase{"DarkScheme", {0, 0, 0}, false},
                    // Green weighs most in luminance, blue least.
                    FaceCase{"Green", {0, 160, 0}, true}, FaceCase{"FullBlue", {0, 0, 255}, false}),
    [](const testing::TestParamInfo<FaceCase>& info) { return info.param.name; });

TEST(ContrastRatio, RunsFromOneToTwentyOneWhicheverIsLighter) {
    EXPECT_DOUBLE_EQ(shell::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(shell::contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(shell::contrastRatio({112, 112, 112}, {112, 112, 112}), 1.0);
    const double grey = shell::contrastRatio({0, 0, 0}, {112, 112, 112});
    EXPECT_GT(grey, 3.0);
    EXPECT_LT(grey, shell::normalTextContrast);
}

} // namespace
