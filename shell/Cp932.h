#pragma once

#include <string>
#include <string_view>

// Code page 932 (Windows Shift-JIS), converted as Windows does, by one table every front end
// shares.
namespace cp932 {

// Decodes bytes to code points; a byte that starts no character becomes U+FFFD and decoding
// goes on at the next byte.
std::u32string toCodePoints(std::string_view bytes);

// The same, as UTF-8.
std::string toUtf8(std::string_view bytes);

// Encodes one Unicode code point to its one or two bytes. One the code page lacks but Windows
// brings to a look-alike (〜 U+301C, − U+2212, ¥ U+00A5...) gives the look-alike's bytes; one
// with no form at all becomes "?", as an ANSI window on a Japanese system receives it.
std::string fromCodePoint(char32_t codePoint);

// Each character of UTF-16 text (as Windows and the browser hand it over) by fromCodePoint, in
// order; a lone half of a surrogate pair is no character and becomes "?".
std::string fromUtf16(std::u16string_view text);

} // namespace cp932
