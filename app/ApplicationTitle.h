#pragma once

#include <string>
#include <string_view>

namespace shell {

// The program's name toward the desktop, taken from the executable's path: the file name cut
// before its first ".", every character after the first in lower case. Works on UTF-8 and
// lower-cases ASCII letters only, since multi-byte sequences never contain ASCII bytes.
std::string applicationTitle(std::string_view executablePath);

} // namespace shell
