#pragma once

#include "GameWindow.h"

#include <string_view>

namespace web {

// The page's document as the window drives it: every text goes out as code page 932 bytes and is
// decoded by the browser.
class PageView {
public:
    virtual ~PageView() = default;

    virtual void showCaption(game::Label label, std::string_view text) = 0;
    virtual void showItem(game::MenuItem item, bool shown) = 0;
    // Restarts the page's countdown at `milliseconds` (0 stops it); each tick reaches the window's
    // owner through the page's tick export.
    virtual void startCountdown(int milliseconds) = 0;
    virtual void announce(std::string_view message) = 0;
    // Opens a modal box and returns once the player has closed it; the page's events go on
    // meanwhile, as a box's own event loop lets them.
    virtual void showBoxAndWait(std::string_view text, std::string_view title) = 0;
    virtual int boxesOpen() = 0;
};

// The page of this document, reached through the functions the page's script provides.
PageView& documentView();

} // namespace web
