#pragma once

#include <string>
#include <string_view>

// Code page 932 bytes to and from Windows' wide strings (UTF-16), whatever the system's ANSI code
// page: a wide window shows the game's texts and hands back typed characters through these. Built
// on the same table as Cp932.h, for Windows builds only.
namespace cp932 {

std::wstring toWide(std::string_view bytes);

// Each character becomes its one or two bytes, in order; one with no form in the code page, or a
// lone half of a surrogate pair, becomes "?", as an ANSI window on a Japanese system receives it.
std::string fromWide(std::wstring_view text);

} // namespace cp932
