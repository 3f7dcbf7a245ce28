#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Shows a modal message box owned by the application window and returns once it is closed. While
// any box of the program is open, every other window the program showed before the first box
// takes no input; when the last box closes they are enabled again and the window that was active
// before it is activated.
void showBox(HWND applicationWindow, const std::wstring& text, const std::wstring& title,
             UINT style);

// Whether a box of the program is open now.
bool boxOpen();

} // namespace win32
