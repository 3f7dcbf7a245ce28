#pragma once

#include <windows.h>

namespace win32 {

// The colour the lines and the letter are drawn in on the system's button face: the design's
// black, unless the system asks for high contrast or black would not stand out from the face,
// then the system's button-text colour.
COLORREF lineColour();

} // namespace win32
