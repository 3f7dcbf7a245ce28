#pragma once

#include <string>

// The test tools send texts as hex, so that code page 932 bytes and line feeds pass unchanged;
// "-" stands for an empty text, so that each answer keeps its number of fields.
namespace tools {

inline std::string hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = bytes.empty() ? "-" : "";
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace tools
