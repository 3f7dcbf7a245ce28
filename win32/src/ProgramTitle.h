#pragma once

#include <string>

namespace win32 {

// The application title of the running executable.
std::wstring programTitle();

} // namespace win32
