#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// The error display: the failure's message and a full stop, under the application title, with a
// stop icon, owned by the application window (none before there is one). Returns once the player
// has closed it. The message is code page 932 bytes.
void showError(HWND applicationWindow, std::string_view message, const std::wstring& title);

} // namespace win32
