/*
 * Runs the typed table through an encoder and the shown table through a decoder, both handed in by
 * the caller, and collects a line of text for each mismatch; an empty list means that all cases
 * agreed. Bytes and UTF-16 units are reported as hexadecimal numbers, so a report reads the same
 * whatever encoding the terminal uses. The same two tables can also be written out as JSON.
 */
#include "Cp932CaseCheck.h"

#include "Cp932.h"
#include "Cp932Cases.h"

#include <cstdio>
#include <type_traits>

namespace cp932::cases {
namespace {

std::string hex(std::string_view bytes) {
    std::string text;
    // Taken as unsigned char so that bytes from 0x80 up print as two digits and are not
    // sign-extended.
    for (const unsigned char byte : bytes) {
        // Exactly enough for a space, two digits and the terminating null.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%s%02X", text.empty() ? "" : " ", byte);
        text += digits;
    }
    return text;
}

std::string units(std::u16string_view text) {
    std::string listed;
    for (const char16_t unit : text) {
        // A space, "U+", four digits and the null fill all eight; a UTF-16 unit never needs a
        // fifth digit.
        char digits[8];
        std::snprintf(digits, sizeof digits, "%sU+%04X", listed.empty() ? "" : " ",
                      static_cast<unsigned>(unit));
        listed += digits;
    }
    return listed;
}

// Converting through the unsigned type of the same width keeps a byte such as 0x83 at 131 where
// char is signed. The text ア gives [12450].
template <typename Units> std::string numbers(const Units& units) {
    std::string list = "[";
    for (const auto unit : units) {
        list += (list.size() > 1 ? "," : "") +
                std::to_string(
                    static_cast<unsigned>(static_cast<std::make_unsigned_t<decltype(unit)>>(unit)));
    }
    return list + "]";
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

// Copies each code point into a single unit and builds no surrogate pairs, so it holds only while
// toCodePoints yields nothing above U+FFFF.
std::u16string decodeToUtf16(std::string_view bytes) {
    const std::u32string codePoints = toCodePoints(bytes);
    return {codePoints.begin(), codePoints.end()};
}

std::string asJson() {
    std::string json = "{\"typed\":[";
    for (const Typed& typedCase : typed) {
        json += (&typedCase == typed ? "" : ",");
        // Names are written without escaping, so a case name must hold no quote, backslash or
        // control character.
        json += "{\"name\":\"" + std::string(typedCase.name) +
                "\",\"text\":" + numbers(typedCase.text) +
                ",\"bytes\":" + numbers(typedCase.bytes) + "}";
    }
    json += "],\"shown\":[";
    for (const Shown& shownCase : shown) {
        json += (&shownCase == shown ? "" : ",");
        json += "{\"name\":\"" + std::string(shownCase.name) +
                "\",\"bytes\":" + numbers(shownCase.bytes) +
                ",\"text\":" + numbers(shownCase.text) + "}";
    }
    return json + "]}";
}

} // namespace cp932::cases
