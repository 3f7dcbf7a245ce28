#pragma once

#include <windows.h>

namespace win32 {

// Registers a window class of the program, with its icon and an arrow cursor; a class already
// registered, as by a second window of the program in a test, is kept. A failure throws.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background);

} // namespace win32
