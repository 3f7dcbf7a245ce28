/*
 * Runs the main window: procedure() finds the object behind a window message, and handle() turns
 * keys, ticks and menu choices into calls on game_. In the other direction, requests to draw,
 * time, speak or show a box go to the labels, menu, timer, announcer and box functions. Work that
 * must wait for the event loop is kept in soon_ until a posted message comes round. An exception
 * thrown while a message is handled ends in procedure(), which shows it.
 */
#include "MainWindow.h"

#include "AboutText.h"
#include "ApplicationWindow.h"
#include "Cp932Wide.h"
#include "ErrorDisplay.h"
#include "LabelIds.h"
#include "LastError.h"
#include "LineColour.h"
#include "MessageBoxes.h"
#include "Texts.h"
#include "WindowClass.h"
#include "WindowLayout.h"
#include "WindowTexts.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

namespace win32 {
namespace {

constexpr wchar_t className[] = L"MojiponMainWindow";
constexpr int designDpi = 96;
// Posted for what is to run from the event loop, after the messages already waiting.
constexpr UINT runSoon = WM_APP;
constexpr WPARAM mouseButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

int scaled(int design, UINT dpi) {
    return MulDiv(design, static_cast<int>(dpi), designDpi);
}

// The window is created hidden and at its design size; the constructor's scale() corrects the size
// and show() places it.
HWND createdWindow(HINSTANCE instance, WNDPROC procedure, HWND owner, HMENU menu) {
    registerWindowClass(instance, className, procedure, GetSysColorBrush(COLOR_BTNFACE));
    const HWND window = CreateWindowExW(
        0, className, cp932::toWide(shell::texts::windowCaption).c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
        shell::layout::frameWidth, shell::layout::frameHeight, owner, menu, instance, nullptr);
    if (window == nullptr) {
        throwLastError();
    }
    return window;
}

// A line of the window in its design place, showing its idle caption.
Label idleLine(HWND window, game::Label which) {
    return Label(window, labelId(which), shell::layout::labels[static_cast<std::size_t>(which)],
                 game::texts::idleCaption(which));
}

} // namespace

MainWindow::Handle::Handle(HWND window) : window_(window) {}

MainWindow::Handle::~Handle() {
    // The window may already be gone, for instance after the player closed it. If it is not, the
    // pointer is cleared first, so that the messages DestroyWindow sends get default handling
    // instead of reaching an object that is being torn down.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// The initialisers depend on each other: the window needs the menu bar, and the timer, labels and
// announcer need the window. The members must therefore be declared in that order, whatever order
// is written here.
MainWindow::MainWindow(HINSTANCE instance, HWND applicationWindow, std::wstring errorTitle)
    : shell::DrillWindow(static_cast<shell::WindowView&>(*this)),
      errorTitle_(std::move(errorTitle)), applicationWindow_(applicationWindow),
      windowFont_(shell::texts::windowFontFace, shell::layout::windowFontHeight),
      letterFont_(shell::texts::letterFontFace, shell::layout::letterFontHeight), menu_(),
      window_(createdWindow(instance, procedure, applicationWindow, menu_.bar())),
      timer_(window_.get()), labels_{idleLine(window_.get(), game::Label::Label1),
                                     idleLine(window_.get(), game::Label::Label2),
                                     idleLine(window_.get(), game::Label::Label3),
                                     idleLine(window_.get(), game::Label::Label4)},
      announcer_(window_.get()), lineColour_(lineColour()) {
    scale(GetDpiForWindow(window_.get()));
    // Only a fully built window hands its messages to the game.
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void MainWindow::show() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_.get(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(window_.get(), &frame);
    const RECT& screen = monitor.rcMonitor;
    // Centres the frame on the whole monitor, in desktop coordinates: on a monitor spanning 1920
    // to 3200, a frame 400 wide goes to 1920 + (1280 - 400) / 2 = 2360. A frame larger than the
    // monitor starts at its left or top edge, so the caption stays in reach.
    const int left =
        screen.left + std::max(0L, (screen.right - screen.left - (frame.right - frame.left)) / 2);
    const int top =
        screen.top + std::max(0L, (screen.bottom - screen.top - (frame.bottom - frame.top)) / 2);
    SetWindowPos(window_.get(), nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    UpdateWindow(window_.get());
}

// Tab counts as a dialog key, and dispatch() leaves it untranslated so that no WM_CHAR follows,
// except while the window holds the mouse capture.
bool MainWindow::isDialogKey(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
           GetCapture() != message.hwnd;
}

void MainWindow::dispatch(const MSG& message) {
    if (!isDialogKey(message)) {
        TranslateMessage(&message);
    }
    DispatchMessageW(&message);
}

// The label's enum value is the index, so labels_ must keep the order of game::Label.
void MainWindow::drawCaption(game::Label label, std::string_view text) {
    labels_[static_cast<std::size_t>(label)].setCaption(text);
}

void MainWindow::drawItem(game::MenuItem item, bool shown) {
    menu_.setVisible(item, shown);
}

void MainWindow::runCountdown(int milliseconds) {
    timer_.run(milliseconds);
}

// The qualified name is needed: inside the class, plain showBox would find this member.
void MainWindow::showBox(std::string_view text, std::string_view title) {
    win32::showBox(applicationWindow_, cp932::toWide(text), cp932::toWide(title), MB_OK);
}

void MainWindow::say(std::string_view message) {
    announcer_.say(message);
}

// False also while a message box is in front, since only this very window counts.
bool MainWindow::playerPresent() const {
    return GetForegroundWindow() == window_.get();
}

// Each call posts its own message, but the first to arrive runs everything waiting: after two
// calls in a row, the second message may find soon_ empty, which does no harm.
void MainWindow::callSoon(std::function<void()> callback) {
    soon_.push_back(std::move(callback));
    PostMessageW(window_.get(), runSoon, 0, 0);
}

// At 144 dpi the window font's height goes from 12 to 18. The labels scale by that rounded height
// rather than by the dpi, so their places keep step with the text, while the frame scales by the
// dpi itself. Only the first label takes the letter font.
void MainWindow::scale(UINT dpi) {
    const int textHeight = scaled(shell::layout::windowFontHeight, dpi);
    windowFont_ = Font(shell::texts::windowFontFace, textHeight);
    letterFont_ = Font(shell::texts::letterFontFace, scaled(shell::layout::letterFontHeight, dpi));
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labels_[index].scale(textHeight, index == 0 ? letterFont_.handle() : windowFont_.handle());
    }
    SetWindowPos(window_.get(), nullptr, 0, 0, scaled(shell::layout::frameWidth, dpi),
                 scaled(shell::layout::frameHeight, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::onCharacter(wchar_t unit) {
    typed_ += unit;
    // A character beyond the basic plane comes as its two surrogates; it is judged whole.
    if (IS_HIGH_SURROGATE(unit)) {
        return;
    }
    // One character can become two bytes, and the game gets them one call at a time: U+3042
    // arrives as 0x82, then 0xA0. typed_ is emptied before those calls, so that a key press that
    // throws leaves nothing behind for the next character.
    const std::string bytes = cp932::fromWide(typed_);
    typed_.clear();
    for (const char byte : bytes) {
        game_.FormKeyPress(byte);
    }
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // No object is attached while the window is being created or once Handle has let go of it.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return self->handle(message, wParam, lParam);
    } catch (const std::exception& failure) {
        // As in any handler, the failure is shown and the event loop goes on.
        showError(self->applicationWindow_, failure.what(), self->errorTitle_);
        return 0;
    }
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ApplicationWindow::endsSession(message, wParam)) {
        ApplicationWindow::endSession(applicationWindow_);
    }
    // While a box is open the window takes no input, also none already queued for it: keys typed
    // and a menu choice made just before the box came up.
    if ((message == WM_CHAR || message == WM_COMMAND) && boxOpen()) {
        return 0;
    }
    switch (message) {
    case WM_CHAR:
        onCharacter(static_cast<wchar_t>(wParam));
        return 0;
    case WM_TIMER:
        // Ticks are passed on even while a box is open; only characters and commands are held back
        // above.
        if (wParam == CountdownTimer::id) {
            game_.Timer1Timer();
        }
        return 0;
    case WM_COMMAND:
        // Both are zero for a menu choice; a control's notification carries its window handle in
        // lParam.
        if (HIWORD(wParam) == 0 && lParam == 0) {
            onCommand(static_cast<Command>(LOWORD(wParam)));
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        onMouseButton(message, wParam);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            playerBack();
        }
        // The default handling is still needed, as it gives the window the keyboard focus.
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    case runSoon:
        // The list is taken out before it is run, so a callback may use callSoon() again: its
        // entry goes into the fresh list and runs with a later message.
        for (const auto& callback : std::exchange(soon_, {})) {
            callback();
        }
        return 0;
    case WM_SYSCOMMAND:
        // The application window minimises for the program, its owned windows with it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            ShowWindow(applicationWindow_, SW_MINIMIZE);
            return 0;
        }
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(lineBrush(reinterpret_cast<HDC>(wParam)));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        // A new scheme, or high contrast switched on or off: the lines take their new colour.
        lineColour_ = lineColour();
        RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case WM_DESTROY:
        // The parent gets WM_DESTROY before its children are destroyed, so the announcer's window
        // still exists for its mark to be taken off.
        announcer_.clear();
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    }
}

void MainWindow::onMouseButton(UINT message, WPARAM buttons) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // A button held down in the window keeps the mouse, and with it Tab as a character.
        SetCapture(window_.get());
        break;
    default:
        // The message tells which buttons are still down: if left and right are held and left is
        // let go, the right button's flag remains and the capture stays until that one is released
        // too.
        if ((buttons & mouseButtons) == 0) {
            ReleaseCapture();
        }
        break;
    }
}

// Only the suggested position is used; scale() works out the size from the design measures.
void MainWindow::onDpiChanged(UINT dpi, const RECT& suggested) {
    SetWindowPos(window_.get(), nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    scale(dpi);
}

// Colours the text and its background to match the window's face. The brush belongs to the system
// and must not be deleted.
HBRUSH MainWindow::lineBrush(HDC context) const {
    SetTextColor(context, lineColour_);
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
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
