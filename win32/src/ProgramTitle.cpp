#include "ProgramTitle.h"

#include "ApplicationTitle.h"
#include "CodePages.h"

#include <windows.h>

namespace win32 {

std::string programTitle() {
    // The longest path Windows knows; the ANSI call would mangle a name outside the code page.
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    const std::wstring title =
        shell::applicationTitle(std::wstring_view(path), [](std::wstring_view rest) {
            std::wstring lower(rest);
            CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
            return lower;
        });
    return narrowed(title, CP_ACP);
}

} // namespace win32
