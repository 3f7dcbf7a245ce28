#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace shell {

// The program's name toward the desktop, taken from the executable's path in UTF-16: the file
// name cut before its first ".", every character after the first changed to lower case by
// `lowerCase`, the platform's own case mapping of a text, so that accented and full-width
// letters follow the rule too. The first character, a surrogate pair included, keeps its case.
template <typename Char, typename LowerCase>
std::basic_string<Char> applicationTitle(std::basic_string_view<Char> path, LowerCase lowerCase) {
    static_assert(sizeof(Char) == 2, "the path is UTF-16");
    using View = std::basic_string_view<Char>;
    constexpr Char separators[] = {Char('/'), Char('\\')};
    View name = path;
    if (const auto slash = name.find_last_of(View(separators, 2)); slash != View::npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find(Char('.')));

    const bool pair =
        name.size() >= 2 && (name[0] & 0xFC00) == 0xD800 && (name[1] & 0xFC00) == 0xDC00;
    const std::size_t first = std::min<std::size_t>(name.size(), pair ? 2 : 1);
    return std::basic_string<Char>(name.substr(0, first)) +
           std::basic_string<Char>(lowerCase(name.substr(first)));
}

} // namespace shell
