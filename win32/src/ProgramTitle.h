#pragma once

#include <string>

namespace win32 {

// The application title of the running executable, in the ANSI code page.
std::string programTitle();

} // namespace win32
