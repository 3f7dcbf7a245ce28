#pragma once

#include "WindowLayout.h"
#include "WindowView.h"

#include <string_view>

namespace web {

// The page's document as the drill drives it: the window's drawing, and the parts only a page
// has. Every text is handed over as code page 932 bytes; the view decodes it by the shell's table
// before the script shows it.
class PageView : public shell::WindowView {
public:
    // Shows a fixed text of the window (its title, a menu, an item) in the element of that id.
    virtual void showPartText(std::string_view id, std::string_view text) = 0;
    // Sizes the window, its menu bar and client area, in CSS pixels; the page scales it whole.
    virtual void sizeWindow(int width, int height) = 0;
    // Places a line's element where the design puts it, in its face and height.
    virtual void placePart(std::string_view id, const shell::layout::Rect& place, int fontHeight,
                           std::string_view face) = 0;
    // Opens a box and returns at once, for a command that waits for nothing (About).
    virtual void openBox(std::string_view text, std::string_view title) = 0;
    // Leaves the page saying that the drill has ended, with the way back; nothing runs after it.
    virtual void endDrill(std::string_view ended, std::string_view again) = 0;
    virtual int boxesOpen() const = 0;
};

// The page of this document, reached through the functions the page's script provides.
PageView& documentView();

} // namespace web
