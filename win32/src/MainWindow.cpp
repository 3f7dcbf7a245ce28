#include "MainWindow.h"

#include "AboutText.h"
#include "ErrorDisplay.h"
#include "LabelIds.h"
#include "LastError.h"
#include "Texts.h"
#include "WindowLayout.h"
#include "WindowTexts.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

namespace win32 {
namespace {

constexpr char className[] = "MojiponMainWindow";
using shell::layout::frameHeight;
using shell::layout::frameWidth;

void registerClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    if (RegisterClassExA(&windowClass) == 0) {
        throwLastError();
    }
}

HWND createdWindow(HINSTANCE instance, WNDPROC procedure, HMENU menu) {
    registerClass(instance, procedure);
    const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - frameWidth) / 2);
    const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - frameHeight) / 2);
    const HWND window = CreateWindowExA(
        0, className, std::string(shell::texts::windowCaption).c_str(), WS_OVERLAPPEDWINDOW, left,
        top, frameWidth, frameHeight, nullptr, menu, instance, nullptr);
    if (window == nullptr) {
        throwLastError();
    }
    return window;
}

} // namespace

MainWindow::Handle::Handle(HWND window) : window_(window) {}

MainWindow::Handle::~Handle() {
    if (IsWindow(window_)) {
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

MainWindow::MainWindow(HINSTANCE instance, std::string errorTitle)
    : errorTitle_(std::move(errorTitle)),
      windowFont_(shell::texts::windowFontFace, shell::layout::windowFontHeight),
      letterFont_(shell::texts::letterFontFace, shell::layout::letterFontHeight), menu_(),
      window_(createdWindow(instance, procedure, menu_.bar())), timer_(window_.get()),
      labels_{
          Label(window_.get(), labelId(game::Label::Label1), shell::layout::labels[0],
                game::texts::idleLetter, letterFont_.handle()),
          Label(window_.get(), labelId(game::Label::Label2), shell::layout::labels[1],
                game::texts::hitPrefix, windowFont_.handle()),
          Label(window_.get(), labelId(game::Label::Label3), shell::layout::labels[2],
                game::texts::missPrefix, windowFont_.handle()),
          Label(window_.get(), labelId(game::Label::Label4), shell::layout::labels[3],
                game::texts::timePrefix, windowFont_.handle()),
      } {
    // Only a fully built window hands its messages to the game.
    SetWindowLongPtrA(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void MainWindow::show() {
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    UpdateWindow(window_.get());
}

bool MainWindow::isDialogKey(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB;
}

void MainWindow::setCaption(game::Label label, std::string_view text) {
    labels_[static_cast<std::size_t>(label)].setCaption(text);
}

std::string MainWindow::caption(game::Label label) const {
    return labels_[static_cast<std::size_t>(label)].caption();
}

void MainWindow::setItemVisible(game::MenuItem item, bool visible) {
    menu_.setVisible(item, visible);
}

void MainWindow::setTimerInterval(int milliseconds) {
    timer_.setInterval(milliseconds);
}

void MainWindow::showMessage(std::string_view text, std::string_view title) {
    MessageBoxA(window_.get(), std::string(text).c_str(), std::string(title).c_str(), MB_OK);
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    try {
        return self->handle(message, wParam, lParam);
    } catch (const std::exception& failure) {
        // As in any handler, the failure is shown and the event loop goes on.
        showError(window, failure.what(), self->errorTitle_);
        return 0;
    }
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        game_.FormKeyPress(static_cast<char>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == CountdownTimer::id) {
            game_.Timer1Timer();
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0) {
            onCommand(static_cast<Command>(LOWORD(wParam)));
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        const auto context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, RGB(0, 0, 0));
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window_.get(), message, wParam, lParam);
    }
}

void MainWindow::onCommand(Command command) {
    switch (command) {
    case Command::Start:
        game_.K2Click();
        break;
    case Command::Abort:
        game_.K3Click();
        break;
    case Command::Exit:
        // Ends at once: no window is closed and no clean-up runs.
        std::_Exit(0);
    case Command::About:
        showMessage(shell::aboutText(), shell::aboutTitle);
        break;
    }
}

} // namespace win32
