#pragma once

#include "GameWindow.h"

// Control identifiers of the four lines and of the announcer, so that tools outside the program
// can find them too.
namespace win32 {

inline constexpr int firstLabelId = 1;

constexpr int labelId(game::Label label) {
    return firstLabelId + static_cast<int>(label);
}

// After the lines, so that a screen reader's review reaches it last.
inline constexpr int announcerId = labelId(game::Label::Label4) + 1;

} // namespace win32
