/*
 * Holds the captions, item visibility and timer interval, and passes changes on to the page's
 * view. Unchanged captions and intervals stop here, while item visibility is sent each time.
 */
#include "WebWindow.h"

#include "Announcement.h"
#include "Texts.h"

#include <cstddef>

namespace web {
namespace {

std::size_t index(game::Label label) {
    return static_cast<std::size_t>(label);
}

std::size_t index(game::MenuItem item) {
    return static_cast<std::size_t>(item);
}

} // namespace

// Captions go straight to the view, not through setCaption, so the idle texts are not announced.
WebWindow::WebWindow(PageView& view) : view_(view) {
    for (const game::Label label : game::labels) {
        captions_[index(label)] = game::texts::idleCaption(label);
        view_.showCaption(label, captions_[index(label)]);
    }
    view_.showItem(game::MenuItem::K2, itemsVisible_[index(game::MenuItem::K2)]);
    view_.showItem(game::MenuItem::K3, itemsVisible_[index(game::MenuItem::K3)]);
}

void WebWindow::setCaption(game::Label label, std::string_view text) {
    std::string& shown = captions_[index(label)];
    if (shown == text) {
        return;
    }
    // A copy, because `shown` refers to the stored caption that the next line overwrites.
    const std::string before = shown;
    shown = text;
    view_.showCaption(label, shown);
    // Label1 is read after the store, so a change of the letter itself is told with the new
    // letter.
    if (const auto told =
            shell::announcement(label, before, shown, captions_[index(game::Label::Label1)])) {
        view_.announce(*told);
    }
}

std::string WebWindow::caption(game::Label label) const {
    return captions_[index(label)];
}

void WebWindow::setItemVisible(game::MenuItem item, bool visible) {
    itemsVisible_[index(item)] = visible;
    view_.showItem(item, visible);
}

void WebWindow::setTimerInterval(int milliseconds) {
    // Setting 1000 twice leaves the running countdown alone; 1000, 0, 1000 restarts it.
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    view_.startCountdown(milliseconds);
}

void WebWindow::showMessage(std::string_view text, std::string_view title) {
    view_.showBoxAndWait(text, title);
}

bool WebWindow::itemVisible(game::MenuItem item) const {
    return itemsVisible_[index(item)];
}

// Lets the page's commands and keys be ignored while showMessage is still waiting.
bool WebWindow::boxOpen() const {
    return view_.boxesOpen() > 0;
}

} // namespace web
