// The Windows window shows and judges code page 932 through its wide strings: the shared cases
// through that bridge, and the whole table held against Windows' own converter.
#include "Cp932.h"
#include "Cp932CaseCheck.h"
#include "Cp932Wide.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

std::string fromText(std::u16string_view text) {
    return cp932::fromWide(std::wstring(text.begin(), text.end()));
}

std::u16string toText(std::string_view bytes) {
    const std::wstring text = cp932::toWide(bytes);
    return {text.begin(), text.end()};
}

std::string hex(unsigned value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04X", value);
    return digits;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(Cp932Windows, GivesEveryFrontEndsCases) {
    const auto failed = cp932::cases::failures(fromText, toText);
    EXPECT_TRUE(failed.empty()) << joined(failed);
}

// Windows' decoding of a whole sequence, or nothing where it holds an invalid byte.
std::optional<std::wstring> windowsDecoding(const std::string& bytes) {
    wchar_t wide[4];
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), wide, 4);
    if (length <= 0) {
        return std::nullopt;
    }
    return std::wstring(wide, static_cast<std::size_t>(length));
}

TEST(Cp932Windows, DecodesEveryCodeAsWindowsDoes) {
    std::vector<std::string> differ;
    for (unsigned code = 0; code < 0x10000; ++code) {
        // Every byte alone, then every pair that Windows says begins with a lead byte.
        if (code >= 0x100 && !IsDBCSLeadByteEx(932, static_cast<BYTE>(code >> 8))) {
            continue;
        }
        const std::string bytes =
            code < 0x100 ? std::string(1, static_cast<char>(code))
                         : std::string{static_cast<char>(code >> 8), static_cast<char>(code)};
        const auto windows = windowsDecoding(bytes);
        const std::wstring ours = cp932::toWide(bytes);
        // Where Windows finds the sequence invalid, the first byte must at least start nothing.
        const bool same = windows ? ours == *windows : !ours.empty() && ours[0] == 0xFFFD;
        if (!same) {
            differ.push_back(hex(code) + ": Windows " +
                             (windows ? hex((*windows)[0]) : std::string("invalid")) + ", here " +
                             (ours.empty() ? std::string("nothing") : hex(ours[0])));
        }
    }
    EXPECT_TRUE(differ.empty()) << joined(differ);
}

TEST(Cp932Windows, EncodesEveryCharacterOfTheCodePageAsWindowsDoes) {
    std::vector<std::string> differ;
    for (unsigned codePoint = 0; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint < 0xE000) {
            continue;
        }
        // Windows gives the private-use characters that stand for bytes A0, FD, FE and FF those
        // bytes; no one types them, and the code page has no character there to show.
        if (codePoint >= 0xF8F0 && codePoint <= 0xF8F3) {
            continue;
        }
        const wchar_t character = static_cast<wchar_t>(codePoint);
        char bytes[4];
        BOOL defaulted = FALSE;
        const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &character, 1, bytes,
                                               sizeof bytes, "?", &defaulted);
        const std::string ours = cp932::fromCodePoint(codePoint);
        if (length > 0 && !defaulted) {
            if (ours != std::string(bytes, static_cast<std::size_t>(length))) {
                differ.push_back("U+" + hex(codePoint) + " differs");
            }
        } else if (ours != "?" && windowsDecoding(ours) == std::wstring(1, character)) {
            // A look-alike must be another character's code, never a claim to this one's.
            differ.push_back("U+" + hex(codePoint) + " has a code Windows lacks");
        }
    }
    EXPECT_TRUE(differ.empty()) << joined(differ);
}

} // namespace
