#include "Cp932CaseCheck.h"

#include "Cp932Cases.h"

#include <cstdio>

namespace cp932::cases {
namespace {

std::string hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ", byte);
        text += digits;
    }
    return text;
}

std::string units(std::u16string_view text) {
    std::string listed;
    for (const char16_t unit : text) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%sU+%04X", listed.empty() ? "" : " ",
                      static_cast<unsigned>(unit));
        listed += digits;
    }
    return listed;
}

} // namespace

std::vector<std::string> failures(const Encode& encode, const Decode& decode) {
    std::vector<std::string> failed;
    for (const Typed& typedCase : typed) {
        if (const std::string bytes = encode(typedCase.text); bytes != typedCase.bytes) {
            failed.push_back("typed " + std::string(typedCase.name) + ": " + units(typedCase.text) +
                             " gave [" + hex(bytes) + "], wanted [" + hex(typedCase.bytes) + "]");
        }
    }
    for (const Shown& shownCase : shown) {
        if (const std::u16string text = decode(shownCase.bytes); text != shownCase.text) {
            failed.push_back("shown " + std::string(shownCase.name) + ": [" + hex(shownCase.bytes) +
                             "] gave " + units(text) + ", wanted " + units(shownCase.text));
        }
    }
    return failed;
}

} // namespace cp932::cases
