#include "ApplicationWindow.h"

#include "LastError.h"

#include <cstdlib>

namespace win32 {
namespace {

constexpr wchar_t className[] = L"MojiponApplication";

HWND mainWindowOf(HWND window) {
    return reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::wstring& title) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = className;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throwLastError();
    }
    window_ = CreateWindowExW(0, className, title.c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr) {
        throwLastError();
    }
}

ApplicationWindow::~ApplicationWindow() {
    DestroyWindow(window_);
}

void ApplicationWindow::adopt(HWND mainWindow) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(mainWindow));
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

bool ApplicationWindow::endsSession(UINT message, WPARAM wParam) {
    return message == WM_ENDSESSION && wParam != FALSE;
}

void ApplicationWindow::endSession(HWND applicationWindow) {
    DestroyWindow(applicationWindow);
    std::exit(0);
}

LRESULT CALLBACK ApplicationWindow::procedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (endsSession(message, wParam)) {
        endSession(window);
    }
    switch (message) {
    case WM_ACTIVATE:
        // The taskbar button activates this window: hand the activation on to the window the
        // player last used, the main window or an open box.
        if (LOWORD(wParam) != WA_INACTIVE) {
            if (const HWND last = GetLastActivePopup(window); last != window) {
                SetActiveWindow(last);
            }
        }
        return 0;
    case WM_CLOSE:
        if (const HWND mainWindow = mainWindowOf(window); mainWindow != nullptr) {
            PostMessageW(mainWindow, WM_CLOSE, 0, 0);
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace win32
