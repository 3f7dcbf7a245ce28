/*
 * Converts code page 932 through the Windows API, with wide strings as the middle form. toUtf8
 * decodes with toWide first, and fromCodePoint builds UTF-16 units for fromWide; both then end in
 * narrowed, which encodes one character at a time.
 */
#include "Cp932.h"
#include "Cp932Wide.h"

#include <windows.h>

namespace cp932 {
namespace {

constexpr UINT codePage = 932;

std::string narrowed(std::wstring_view text, UINT target, const char* unmappable) {
    std::string narrow;
    for (std::size_t start = 0; start < text.size();) {
        // One character at a time, so that each unmappable one becomes a single "?".
        const bool pair = start + 1 < text.size() && IS_HIGH_SURROGATE(text[start]) &&
                          IS_LOW_SURROGATE(text[start + 1]);
        // Both halves of a pair must go in one call, since neither is a character alone.
        const int length = pair ? 2 : 1;
        char bytes[8];
        BOOL defaulted = FALSE;
        const int size = WideCharToMultiByte(target, WC_NO_BEST_FIT_CHARS, text.data() + start,
                                             length, bytes, sizeof bytes, unmappable,
                                             unmappable != nullptr ? &defaulted : nullptr);
        if (size <= 0 || defaulted) {
            narrow += '?';
        } else {
            narrow.append(bytes, static_cast<std::size_t>(size));
        }
        start += static_cast<std::size_t>(length);
    }
    return narrow;
}

} // namespace

std::wstring toWide(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    // The first call only measures, the second fills. Lengths are passed because a view need not
    // end in a zero; an empty view gives an empty string.
    std::wstring wide(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

std::string fromWide(std::wstring_view text) {
    return narrowed(text, codePage, "?");
}

std::string toUtf8(std::string_view bytes) {
    return narrowed(toWide(bytes), CP_UTF8, nullptr);
}

std::string fromCodePoint(char32_t codePoint) {
    std::wstring wide;
    if (codePoint >= 0x10000) {
        const char32_t offset = codePoint - 0x10000;
        // U+1F600 has offset 0xF600: 0x3D and 0x200 give D83D and DE00.
        wide = {static_cast<wchar_t>(0xD800 + (offset >> 10)),
                static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
    } else {
        wide = {static_cast<wchar_t>(codePoint)};
    }
    return fromWide(wide);
}

} // namespace cp932
