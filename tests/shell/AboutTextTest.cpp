// The About box must show its title line, an empty line and four notices, in code page 932.
#include "AboutText.h"
#include "Cp932.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// getline drops the newline that ends each line and returns nothing after a final one, so "a" and
// "a\n" both come back as one line. An empty line in the middle is kept as "".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AboutText, SixLinesTitleFirstThenAnEmptyLineAndFourNotices) {
    const std::string text = shell::aboutText();
    // An assertion that ends the test here, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    const auto lines = linesOf(cp932::toUtf8(text));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "モジポンVer 0.04");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(
        lines[2],
        "このプログラムは無保証です。使用によって生じた損害について、作者は責任を負いません。");
    EXPECT_EQ(lines[3], "MITライセンスの条件に従い、転載・再配布は自由です（著作権表示と許諾表示を"
                        "残してください）。");
    EXPECT_EQ(lines[4], "作者：モジポン開発チーム");
    EXPECT_EQ(lines[5], "連絡先：プロジェクトの課題管理（イシュートラッカー）へどうぞ。");
}

TEST(AboutText, TitleIsVersionInformation) {
    EXPECT_EQ(cp932::toUtf8(shell::aboutTitle), "バージョン情報");
}

} // namespace
