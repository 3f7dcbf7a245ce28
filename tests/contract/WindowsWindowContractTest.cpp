// The Windows window keeps the promises the game relies on, under Wine. The window's own game
// runs throughout, so that its ticks only count down. Everything is read from the window the way
// another program, or a screen reader, would: the controls' texts, their drawing and
// accessibility events, the menu's items and the window's timer messages.
#include "ApplicationWindow.h"
#include "CountdownTimer.h"
#include "GameMenu.h"
#include "GameWindowContract.h"
#include "LabelIds.h"
#include "MainWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <map>

namespace {

std::string utf8(std::wstring_view text) {
    const int size = static_cast<int>(text.size());
    std::string bytes(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    return bytes;
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool hasClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return std::wcscmp(found, name) == 0;
}

// Name changes reported to accessibility clients, by the window they are about.
std::map<HWND, int>& nameChanges() {
    static std::map<HWND, int> changes;
    return changes;
}

void CALLBACK countNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_WINDOW) {
        ++nameChanges()[window];
    }
}

struct BoxSearch {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK findBox(HWND window, LPARAM search) {
    auto& box = *reinterpret_cast<BoxSearch*>(search);
    if (hasClass(window, L"#32770") && IsWindowVisible(window) &&
        GetWindow(window, GW_OWNER) == box.owner) {
        box.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK readBoxText(HWND child, LPARAM text) {
    if (hasClass(child, L"Static") && IsWindowVisible(child) &&
        (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
        if (std::wstring shown = windowText(child); !shown.empty()) {
            *reinterpret_cast<std::wstring*>(text) = std::move(shown);
        }
    }
    return TRUE;
}

class WindowsWindowHarness {
public:
    WindowsWindowHarness()
        : application_(GetModuleHandleW(nullptr), L"Contract"),
          form_(GetModuleHandleW(nullptr), application_.handle(), L"Contract"),
          nameHook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                    countNameChange, GetCurrentProcessId(), 0,
                                    WINEVENT_OUTOFCONTEXT)) {
        application_.adopt(form_.handle());
        form_.show();
        SetWindowSubclass(form_.handle(), watch, 0, reinterpret_cast<DWORD_PTR>(this));
        // Game > Start, as the menu delivers it.
        SendMessageW(form_.handle(), WM_COMMAND, static_cast<WPARAM>(win32::Command::Start), 0);
        EXPECT_TRUE(running());
        form_.setTimerInterval(0);
        wait(200);
        ticks_ = 0;
        draws_.clear();
        nameChanges().clear();
    }
    ~WindowsWindowHarness() { UnhookWinEvent(nameHook_); }

    game::GameWindow& window() { return form_; }
    std::string shownText(game::Label which) { return utf8(windowText(label(which))); }
    int changesShown(game::Label which) {
        return draws_[label(which)] + nameChanges()[label(which)];
    }
    bool itemShown(game::MenuItem item) {
        const auto wanted = static_cast<UINT>(item == game::MenuItem::K2 ? win32::Command::Start
                                                                         : win32::Command::Abort);
        const HMENU gameMenu = GetSubMenu(GetMenu(form_.handle()), 0);
        for (int position = 0; position < GetMenuItemCount(gameMenu); ++position) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID;
            if (GetMenuItemInfoW(gameMenu, static_cast<UINT>(position), TRUE, &info) &&
                info.wID == wanted) {
                return true;
            }
        }
        return false;
    }
    // Runs the thread's messages as the program's event loop does.
    void wait(int milliseconds) {
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // A window of an earlier test posted it as it went.
                if (message.message != WM_QUIT) {
                    win32::MainWindow::dispatch(message);
                }
            }
            const ULONGLONG now = GetTickCount64();
            if (now >= end) {
                return;
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now),
                                      QS_ALLINPUT);
        }
    }
    int ticks() { return ticks_; }
    // Windows has no timer to give a window that is gone.
    void refuseTimers() { DestroyWindow(form_.handle()); }
    // A key typed into the window, queued for it as the keyboard's character.
    void typeKey(char key) { PostMessageW(form_.handle(), WM_CHAR, static_cast<WPARAM>(key), 1); }
    // Game > Abort, queued for the window as a choice in its menu is.
    void chooseAbort() {
        PostMessageW(form_.handle(), WM_COMMAND, static_cast<WPARAM>(win32::Command::Abort), 0);
    }
    int keysJudged() { return form_.typingGame().hits() + form_.typingGame().misses(); }
    bool running() { return form_.typingGame().running(); }
    // The box's own event loop runs the harness's timer, which finds the box, reads it, then
    // presses its OK button.
    void duringNextBox(std::function<void(const std::string&, const std::string&)> whileOpen) {
        whileOpen_ = std::move(whileOpen);
        watching = this;
        SetTimer(nullptr, 0, 50, lookForBox);
    }

private:
    static inline WindowsWindowHarness* watching = nullptr;

    static void CALLBACK lookForBox(HWND, UINT, UINT_PTR timer, DWORD) {
        WindowsWindowHarness& self = *watching;
        BoxSearch search{self.application_.handle()};
        EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) {
            return;
        }
        KillTimer(nullptr, timer);
        std::wstring text;
        EnumChildWindows(search.found, readBoxText, reinterpret_cast<LPARAM>(&text));
        self.whileOpen_(utf8(windowText(search.found)), utf8(text));
        SendMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(search.found, IDOK)));
    }

    // Sees the window's messages before it does: its countdown's ticks, and each drawing of a
    // label, which asks the window for its colours whether it paints on WM_PAINT or, as Wine's
    // static control does, at once when its text is set.
    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR harness) {
        auto& self = *reinterpret_cast<WindowsWindowHarness*>(harness);
        if (message == WM_TIMER && wParam == win32::CountdownTimer::id) {
            ++self.ticks_;
        } else if (message == WM_CTLCOLORSTATIC) {
            ++self.draws_[reinterpret_cast<HWND>(lParam)];
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, watch, id);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND label(game::Label which) { return GetDlgItem(form_.handle(), win32::labelId(which)); }

    win32::ApplicationWindow application_;
    win32::MainWindow form_;
    HWINEVENTHOOK nameHook_;
    int ticks_ = 0;
    std::map<HWND, int> draws_;
    std::function<void(const std::string&, const std::string&)> whileOpen_;
};

// The contract's input case holds only as strongly as its harness reaches the game: outside a
// box, the harness's Abort ends the game.
TEST(WindowsWindowHarness, AbortChosenOutsideABoxEndsTheGame) {
    WindowsWindowHarness harness;
    ASSERT_TRUE(harness.running());
    harness.chooseAbort();
    harness.wait(50);
    EXPECT_FALSE(harness.running());
}

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(WindowsWindow, GameWindowContract, WindowsWindowHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(WindowsWindow, TimerRefusalContract, WindowsWindowHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(WindowsWindow, WindowInputContract, WindowsWindowHarness);
