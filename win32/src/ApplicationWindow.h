#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The program's own window toward the desktop: captioned with the application title, it owns the
// main window and every message box, so that it alone carries the taskbar button. It is shown
// with no size at all, so nothing of it is seen but that button.
class ApplicationWindow {
public:
    ApplicationWindow(HINSTANCE instance, const std::wstring& title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND handle() const { return window_; }
    // The window the taskbar's Close closes; the application window shows itself once it has one.
    void adopt(HWND mainWindow);

    // Whether a window message is the end of the session, and so of the program.
    static bool endsSession(UINT message, WPARAM wParam);
    // The orderly end at log-off or shutdown: the windows go, owned ones first, then the
    // runtime's own clean-up, and the process ends with status 0.
    [[noreturn]] static void endSession(HWND applicationWindow);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
};

} // namespace win32
