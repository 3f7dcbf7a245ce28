/*
 * Derives the title from the executable's own path, lending the shared code a lower-casing
 * function of Windows.
 */
#include "ProgramTitle.h"

#include "ApplicationTitle.h"

#include <windows.h>

namespace win32 {

std::wstring programTitle() {
    // The longest path Windows knows.
    std::wstring path(32768, L'\0');
    // The call returns the length without the terminator, or 0 on failure, which leaves the path
    // empty.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return shell::applicationTitle(std::wstring_view(path), [](std::wstring_view rest) {
        std::wstring lower(rest);
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
        return lower;
    });
}

} // namespace win32
