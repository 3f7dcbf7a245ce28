#pragma once

#include <string>
#include <string_view>

// Code page 932 (Windows Shift-JIS), converted as Windows does.
namespace cp932 {

// Decodes bytes to UTF-8; a byte sequence with no meaning in the code page becomes U+FFFD.
std::string toUtf8(std::string_view bytes);

// Encodes one Unicode code point to its one or two bytes; one without a form in the code page
// becomes "?", as an ANSI window receives it.
std::string fromCodePoint(char32_t codePoint);

} // namespace cp932
