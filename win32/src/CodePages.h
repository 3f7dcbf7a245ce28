/*
 * Declares the conversions between the bytes of a code page and UTF-16.
 */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

std::wstring widened(std::string_view text, UINT codePage);
std::string narrowed(std::wstring_view text, UINT codePage);

} // namespace win32
