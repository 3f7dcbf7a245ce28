/*
 * Holds the captions, item visibility and countdown period itself and passes changes on to the
 * view, so reading a caption back never asks the view. A caption change is stored, drawn, then
 * offered to announcement(), whose message is either said at once or, if it may wait, left in
 * waiting_. playerBack() later schedules sayWaiting() to deliver it.
 */
#include "DrillWindow.h"

#include "Announcement.h"
#include "Texts.h"

#include <cstddef>
#include <utility>

namespace shell {
namespace {

std::size_t index(game::Label label) {
    return static_cast<std::size_t>(label);
}

std::size_t index(game::MenuItem item) {
    return static_cast<std::size_t>(item);
}

} // namespace

DrillWindow::DrillWindow(WindowView& view) : view_(view) {
    for (const game::Label label : game::labels) {
        captions_[index(label)] = game::texts::idleCaption(label);
    }
}

void DrillWindow::setCaption(game::Label label, std::string_view text) {
    std::string& shown = captions_[index(label)];
    // Not even a repaint for the text it already has.
    if (shown == text) {
        return;
    }
    // The new text must be stored before tell() runs, because tell() reads the letter on show from
    // captions_: when Label1 itself changes, the letter passed on is already the new one.
    const std::string before = std::exchange(shown, std::string(text));
    view_.drawCaption(label, shown);
    tell(label, before, shown);
}

std::string DrillWindow::caption(game::Label label) const {
    return captions_[index(label)];
}

void DrillWindow::setItemVisible(game::MenuItem item, bool visible) {
    itemsVisible_[index(item)] = visible;
    view_.drawItem(item, visible);
}

void DrillWindow::setTimerInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    // A start the platform refuses leaves no countdown, and the same value may be tried again.
    interval_ = 0;
    view_.runCountdown(milliseconds);
    interval_ = milliseconds;
}

void DrillWindow::showMessage(std::string_view text, std::string_view title) {
    view_.showBox(text, title);
}

bool DrillWindow::itemVisible(game::MenuItem item) const {
    return itemsVisible_[index(item)];
}

void DrillWindow::drawAll() {
    for (const game::Label label : game::labels) {
        view_.drawCaption(label, captions_[index(label)]);
    }
    for (const game::MenuItem item : {game::MenuItem::K2, game::MenuItem::K3}) {
        view_.drawItem(item, itemsVisible_[index(item)]);
    }
}

void DrillWindow::tell(game::Label line, std::string_view before, std::string_view after) {
    const auto told = announcement(line, before, after, captions_[index(game::Label::Label1)]);
    if (!told) {
        return;
    }
    // Away from the window a screen reader drops what it is told, so the message waits.
    if (view_.playerPresent()) {
        // What is said now is newer than anything waiting, which would otherwise be spoken late,
        // after it.
        waiting_.clear();
        view_.say(*told);
    } else if (keptWhileAway(line)) {
        waiting_ = *told;
    }
}

void DrillWindow::playerBack() {
    if (!waiting_.empty()) {
        view_.callSoon([this] { sayWaiting(); });
    }
}

void DrillWindow::sayWaiting() {
    // Checked again because this call runs later: a message said by tell() in the meantime has
    // already emptied waiting_.
    if (!waiting_.empty()) {
        view_.say(std::exchange(waiting_, std::string()));
    }
}

} // namespace shell
