#pragma once

#include <windows.h>

#include <cwchar>
#include <iterator>

// The message box a player sees on top, for the test tools to read.
namespace tools {

namespace detail {

// Top-level windows come in Z order, so the first shown box is the one on top.
inline BOOL CALLBACK findShownBox(HWND window, LPARAM found) {
    wchar_t name[16];
    if (!IsWindowVisible(window) || GetClassNameW(window, name, std::size(name)) == 0 ||
        std::wcscmp(name, L"#32770") != 0) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace detail

// The shown box on top, or nullptr when there is none.
inline HWND shownBox() {
    HWND box = nullptr;
    EnumWindows(detail::findShownBox, reinterpret_cast<LPARAM>(&box));
    return box;
}

} // namespace tools
