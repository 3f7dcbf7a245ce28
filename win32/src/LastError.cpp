#include "LastError.h"

#include "Cp932Wide.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace win32 {

void throwLastError() {
    const DWORD code = GetLastError();
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message =
        length != 0 ? cp932::fromWide(std::wstring_view(buffer, length)) : std::to_string(code);
    LocalFree(buffer);
    // System messages end in a line break, which the error display has no use for.
    message.erase(message.find_last_not_of("\r\n") + 1);
    throw std::runtime_error(message);
}

} // namespace win32
