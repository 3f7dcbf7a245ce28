/*
 * Creates the application window, then the main window from its handle, and runs messages until
 * WM_QUIT; a standard exception becomes an error box and exit code 1.
 */
#include "ApplicationWindow.h"
#include "ErrorDisplay.h"
#include "MainWindow.h"
#include "ProgramTitle.h"

#include <windows.h>

#include <exception>
#include <string>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const std::wstring title = win32::programTitle();
    try {
        win32::ApplicationWindow application(instance, title);
        win32::MainWindow window(instance, application.handle(), title);
        application.adopt(window.handle());
        window.show();
        MSG message;
        // WM_QUIT gives 0 and an error -1, so a plain truth test would loop on errors.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            win32::MainWindow::dispatch(message);
        }
        return 0;
    } catch (const std::exception& failure) {
        // A window that cannot come up is a failed start, whatever was shown.
        win32::showError(nullptr, failure.what(), title);
        return 1;
    }
}
