#pragma once

#include "WindowLayout.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// One line of text in the main window: a static control that keeps its design size until its
// caption first changes, then fits its text on every change, its left and top edges fixed.
class Label {
public:
    Label(HWND parent, int id, shell::layout::Rect layout, std::string_view caption, HFONT font);

    // Setting the caption the label already has does nothing, not even a repaint.
    void setCaption(std::string_view text);
    const std::string& caption() const { return caption_; }

private:
    void fitText();

    HWND handle_;
    HFONT font_;
    std::string caption_;
};

} // namespace win32
