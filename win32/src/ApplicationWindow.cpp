#include "ApplicationWindow.h"

#include "LastError.h"
#include "WindowClass.h"

#include <cstdlib>

namespace win32 {
namespace {

constexpr wchar_t className[] = L"MojiponApplication";

constexpr UINT activateOwned = WM_APP;

struct OwnedSearch {
    HWND owner;
    HWND found = nullptr;
};

// The thread's windows come in Z order, the topmost first.
BOOL CALLBACK findOwned(HWND window, LPARAM search) {
    auto& owned = *reinterpret_cast<OwnedSearch*>(search);
    if (GetWindow(window, GW_OWNER) == owned.owner && IsWindowVisible(window) &&
        IsWindowEnabled(window)) {
        owned.found = window;
        return FALSE;
    }
    return TRUE;
}

// The topmost of the windows it owns that is shown and takes input, if any.
HWND topOwnedWindow(HWND owner) {
    OwnedSearch search{owner};
    EnumThreadWindows(GetCurrentThreadId(), findOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND mainWindowOf(HWND window) {
    return reinterpret_cast<HWND>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::wstring& title) {
    registerWindowClass(instance, className, procedure, nullptr);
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
        // Activated by its taskbar button, or as the owner of a box that closed: once that is
        // over, the activation goes on to the window on top that takes input.
        if (LOWORD(wParam) != WA_INACTIVE) {
            PostMessageW(window, activateOwned, 0, 0);
        }
        return 0;
    case activateOwned:
        if (HWND owned = topOwnedWindow(window); owned != nullptr) {
            SetForegroundWindow(owned);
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
