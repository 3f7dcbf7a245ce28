#include "ErrorDisplay.h"

#include "ErrorText.h"

namespace win32 {

void showError(HWND owner, std::string_view message, const std::string& title) {
    MessageBoxA(owner, shell::errorText(message).c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}

} // namespace win32
