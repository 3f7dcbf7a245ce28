/*
 * Turns a failure message into the error wording, widens it and shows it in a box.
 */
#include "ErrorDisplay.h"

#include "Cp932Wide.h"
#include "ErrorText.h"
#include "MessageBoxes.h"

namespace win32 {

void showError(HWND applicationWindow, std::string_view message, const std::wstring& title) {
    showBox(applicationWindow, cp932::toWide(shell::errorText(message)), title,
            MB_OK | MB_ICONSTOP);
}

} // namespace win32
