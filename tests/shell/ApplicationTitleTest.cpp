// The application title names the program on the desktop and titles the error display; it must
// follow the executable's name however that is spelled.
#include "ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

void PrintTo(const TitleCase& titleCase, std::ostream* out) {
    *out << titleCase.path;
}

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, ComesFromTheExecutableName) {
    EXPECT_EQ(shell::applicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationTitle,
    testing::Values(TitleCase{"/usr/games/MOJIPON.EXE", "Mojipon"}, TitleCase{"a.b.c", "a"},
                    TitleCase{"/usr/bin/mojipon", "mojipon"}, TitleCase{"MojiPon", "Mojipon"},
                    TitleCase{"mOJIPON", "mojipon"}, TitleCase{"C:\\Games\\MOJIPON.EXE", "Mojipon"},
                    TitleCase{"/opt/x.y/Drill", "Drill"}, TitleCase{"/opt/.hidden", ""},
                    TitleCase{"/usr/bin/モジPON", "モジpon"}));

} // namespace
