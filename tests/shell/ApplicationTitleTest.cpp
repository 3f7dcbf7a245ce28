// The application title names the program on the desktop and titles the error display; it must
// follow the executable's name however that is spelled. The case mapping is the platform's: here
// a stand-in that marks what it was given, so that the cut and the kept first character show.
#include "ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* name;
    std::u16string path;
    std::u16string title;
};

void PrintTo(const TitleCase& titleCase, std::ostream* out) {
    *out << titleCase.name;
}

std::u16string bracketed(std::u16string_view rest) {
    return u"[" + std::u16string(rest) + u"]";
}

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheFirstCharacterThenTheRestInLowerCase) {
    EXPECT_EQ(shell::applicationTitle(std::u16string_view(GetParam().path), bracketed),
              GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationTitle,
    testing::Values(TitleCase{"UnixPath", u"/usr/games/MOJIPON.EXE", u"M[OJIPON]"},
                    TitleCase{"WindowsPath", u"C:\\Games\\MOJIPON.EXE", u"M[OJIPON]"},
                    TitleCase{"CutBeforeTheFirstDot", u"a.b.c", u"a[]"},
                    TitleCase{"DotInAFolder", u"/opt/x.y/Drill", u"D[rill]"},
                    TitleCase{"NoExtension", u"/usr/bin/mojipon", u"m[ojipon]"},
                    TitleCase{"HiddenFile", u"/opt/.hidden", u"[]"},
                    TitleCase{"Japanese", u"/usr/bin/モジPON", u"モ[ジPON]"},
                    TitleCase{"SurrogatePairFirst", u"/usr/bin/\U0001D400BC", u"\U0001D400[BC]"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

} // namespace
