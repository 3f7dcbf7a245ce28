#pragma once

#include "GameWindow.h"

// Control identifiers of the four lines, so that tools outside the program can find them too.
namespace win32 {

inline constexpr int firstLabelId = 1;

constexpr int labelId(game::Label label) {
    return firstLabelId + static_cast<int>(label);
}

} // namespace win32
