#include "ProgramTitle.h"

#include "ApplicationTitle.h"
#include "CodePages.h"

#include <windows.h>

namespace win32 {

std::string programTitle() {
    // The longest path Windows knows; the ANSI call would mangle a name outside the code page.
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    const std::string title = shell::applicationTitle(narrowed(path, CP_UTF8));
    return narrowed(widened(title, CP_UTF8), CP_ACP);
}

} // namespace win32
