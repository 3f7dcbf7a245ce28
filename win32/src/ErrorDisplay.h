#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// The error display: the failure's message and a full stop, under the application title, with a
// stop icon. Returns once the player has closed it.
void showError(HWND owner, std::string_view message, const std::string& title);

} // namespace win32
