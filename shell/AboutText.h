#pragma once

#include <string>
#include <string_view>

namespace shell {

// The About box's six lines in code page 932, joined by single line feeds with none after the
// last: the title and version, an empty line, then the maker's four notices.
std::string aboutText();

// The About box's title: バージョン情報
inline constexpr std::string_view aboutTitle =
    "\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x8f\xee\x95\xf1";

} // namespace shell
