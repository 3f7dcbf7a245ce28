#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `work` once, from the event loop, as soon as `window` has drawn its first frame: for what
// the first frame does not need.
void afterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace ui
