#pragma once

#include <string>
#include <string_view>

#include "WindowTexts.h"

namespace shell {

// The About box's six lines in code page 932, joined by single line feeds with none after the
// last: the title and version, an empty line, then the maker's four notices.
std::string aboutText();

// The About box is titled as the menu item that opens it: バージョン情報
inline constexpr std::string_view aboutTitle = texts::versionItem;

} // namespace shell
