#pragma once

#include <string>
#include <string_view>

namespace shell {

// The text of the error display: the failure's message and a full stop, always appended.
inline std::string errorText(std::string_view message) {
    std::string text(message);
    text += '.';
    return text;
}

} // namespace shell
