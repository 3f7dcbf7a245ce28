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
    // The caption is code page 932 bytes; scale() places the label before it is seen.
    Label(HWND parent, int id, shell::layout::Rect design, std::string_view caption);

    // Lays the label out for a density: the design rectangle times textHeight / 12 (the window
    // font's design height), drawn in `font`, which the caller keeps alive.
    void scale(int textHeight, HFONT font);

    // Shows a new caption; the window layer above sets none the label already has.
    void setCaption(std::string_view text);

private:
    void fitText();

    HWND handle_;
    shell::layout::Rect design_;
    HFONT font_ = nullptr;
    std::string caption_;
    bool fitsText_ = false;
};

} // namespace win32
