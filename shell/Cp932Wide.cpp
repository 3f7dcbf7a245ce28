#include "Cp932Wide.h"

#include "Cp932.h"

namespace cp932 {

static_assert(sizeof(wchar_t) == 2, "Windows' wide strings are UTF-16");

std::wstring toWide(std::string_view bytes) {
    // Every character of the code page is in Unicode's first plane: one unit each.
    const std::u32string codePoints = toCodePoints(bytes);
    return std::wstring(codePoints.begin(), codePoints.end());
}

std::string fromWide(std::wstring_view text) {
    return fromUtf16(std::u16string(text.begin(), text.end()));
}

} // namespace cp932
