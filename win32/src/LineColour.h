#pragma once

#include <windows.h>

namespace win32 {

// The colour the lines and the letter are drawn in on the system's button face now: the design's
// black, unless high contrast is asked for or black would not be readable on the face (the shell's
// rule for normal text), then the system's button-text colour. Asked again when the scheme
// changes.
COLORREF lineColour();

} // namespace win32
