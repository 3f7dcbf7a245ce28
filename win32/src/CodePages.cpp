/*
 * Converts text between a code page and UTF-16, asking Windows twice: first for the length, then
 * for the characters.
 */
#include "CodePages.h"

namespace win32 {

std::wstring widened(std::string_view text, UINT codePage) {
    // The length is passed explicitly, so no terminator is counted or written, and empty text
    // comes back empty.
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string narrowed(std::wstring_view text, UINT codePage) {
    const int size = static_cast<int>(text.size());
    std::string narrow(
        WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(),
                        static_cast<int>(narrow.size()), nullptr, nullptr);
    return narrow;
}

} // namespace win32
