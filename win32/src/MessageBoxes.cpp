#include "MessageBoxes.h"

#include <vector>

namespace win32 {
namespace {

// What the first open box disabled, and what was active before it; one user-interface thread.
struct OpenBoxes {
    int count = 0;
    std::vector<HWND> disabled;
    HWND previouslyActive = nullptr;
};

OpenBoxes openBoxes;

BOOL CALLBACK disableShown(HWND window, LPARAM) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        openBoxes.disabled.push_back(window);
    }
    return TRUE;
}

// Counts a box in for its lifetime, also when the box cannot be shown.
class BoxOpen {
public:
    BoxOpen() {
        if (openBoxes.count++ == 0) {
            openBoxes.previouslyActive = GetActiveWindow();
            EnumThreadWindows(GetCurrentThreadId(), disableShown, 0);
        }
    }
    ~BoxOpen() {
        if (--openBoxes.count != 0) {
            return;
        }
        for (const HWND window : openBoxes.disabled) {
            EnableWindow(window, TRUE);
        }
        openBoxes.disabled.clear();
        if (IsWindow(openBoxes.previouslyActive)) {
            SetActiveWindow(openBoxes.previouslyActive);
        }
    }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;
};

} // namespace

void showBox(HWND applicationWindow, const std::wstring& text, const std::wstring& title,
             UINT style) {
    const BoxOpen open;
    MessageBoxW(applicationWindow, text.c_str(), title.c_str(), style);
}

bool boxOpen() {
    return openBoxes.count != 0;
}

} // namespace win32
