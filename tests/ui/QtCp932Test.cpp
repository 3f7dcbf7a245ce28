// The Qt window judges and shows code page 932 through QString: the shared cases through that
// bridge, as a committed character reaches it.
#include "QtCp932.h"
#include "Cp932CaseCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::string fromText(std::u16string_view text) {
    return cp932::fromQString(QStringView(text.data(), static_cast<qsizetype>(text.size())));
}

std::u16string toText(std::string_view bytes) {
    return cp932::toQString(bytes).toStdU16String();
}

TEST(QtCp932, GivesEveryFrontEndsCases) {
    EXPECT_THAT(cp932::cases::failures(fromText, toText), testing::IsEmpty());
}

} // namespace
