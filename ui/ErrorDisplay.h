#pragma once

#include <string_view>

namespace ui {

// The application's standard display of a failure: a modal box with the message and a full
// stop, titled with the application title, with a stop icon and an OK button.
void showError(std::string_view message);

} // namespace ui
