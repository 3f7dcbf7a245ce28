// Hears what a screen reader is handed, for the tests under Wine: started before the drill, it
// hooks name, value and live-region changes of every process out of context, as a screen reader
// does, and writes one line for each event once the hook has returned:
//   event MS EVENT HWND CLASS ID NAMEHEX   (MS the event's time, HWND hex, ID the control's id,
//                                           NAMEHEX the accessible name's UTF-8 bytes as hex)
// It writes "ready" once hooked. It also answers one command read from standard input:
//   box -> "box TITLEHEX NAMEHEX..." for the message box shown on top: its title, and the name of
//          each of its controls read through their accessible objects; or "none"
#include "HexAnswer.h"
#include "ShownBox.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>

namespace {

constexpr UINT answerBox = WM_APP;

struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
    DWORD time;
};

std::deque<Event> heard;

const char* eventName(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_NAMECHANGE:
        return "namechange";
    case EVENT_OBJECT_VALUECHANGE:
        return "valuechange";
    case EVENT_OBJECT_LIVEREGIONCHANGED:
        return "liveregionchanged";
    default:
        return "other";
    }
}

std::string utf8(const wchar_t* text, int length) {
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length,
                                                                   nullptr, 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    return bytes;
}

std::string nameOf(IAccessible* accessible, VARIANT child) {
    BSTR name = nullptr;
    if (FAILED(accessible->get_accName(child, &name)) || name == nullptr) {
        return {};
    }
    std::string text = utf8(name, static_cast<int>(SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// Called while the hook's thread waits for messages; the names are read after it returns, as
// reading one runs messages and so could enter the hook again.
void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                   DWORD time) {
    heard.push_back({event, window, object, child, time});
}

void tell(const Event& event) {
    wchar_t className[64] = L"-";
    GetClassNameW(event.window, className, std::size(className));
    IAccessible* accessible = nullptr;
    VARIANT child{};
    std::string name;
    if (SUCCEEDED(AccessibleObjectFromEvent(event.window, static_cast<DWORD>(event.object),
                                            static_cast<DWORD>(event.child), &accessible,
                                            &child))) {
        name = nameOf(accessible, child);
        VariantClear(&child);
        accessible->Release();
    }
    std::printf("event %lu %s %llx %s %d %s\n", event.time, eventName(event.event),
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(event.window)),
                utf8(className, -1).c_str(), GetDlgCtrlID(event.window), tools::hex(name).c_str());
    std::fflush(stdout);
}

// A window's name as a screen reader reads it through the window's accessible object. The
// interface is named by its declared identifier: Wine refused the IID_IAccessible linked from
// mingw-w64's libraries (E_NOINTERFACE).
std::string accessibleName(HWND window, LONG object) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return {};
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::string name = nameOf(accessible, self);
    accessible->Release();
    return name;
}

BOOL CALLBACK readChild(HWND child, LPARAM answer) {
    *reinterpret_cast<std::string*>(answer) +=
        ' ' + tools::hex(accessibleName(child, OBJID_CLIENT));
    return TRUE;
}

// The box's title, then the name of each of its controls as a screen reader reads it.
std::string box() {
    const HWND box = tools::shownBox();
    if (box == nullptr) {
        return "none";
    }
    wchar_t title[256] = L"";
    GetWindowTextW(box, title, static_cast<int>(std::size(title)));
    std::string answer = "box " + tools::hex(utf8(title, -1).c_str());
    EnumChildWindows(box, readChild, reinterpret_cast<LPARAM>(&answer));
    return answer;
}

// Standard input is read on a thread of its own; each command is run on the hook's thread.
DWORD WINAPI readCommands(LPVOID hookThread) {
    char command[64];
    while (std::fgets(command, sizeof command, stdin) != nullptr) {
        if (std::strncmp(command, "box", 3) == 0) {
            PostThreadMessageW(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(hookThread)),
                               answerBox, 0, 0);
        }
    }
    PostThreadMessageW(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(hookThread)), WM_QUIT, 0, 0);
    return 0;
}

} // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, hear, 0,
                        0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        std::printf("no hook\n");
        return 1;
    }
    MSG message;
    // The thread's queue exists before the reader can post to it.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    CloseHandle(CreateThread(nullptr, 0, readCommands,
                             reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(GetCurrentThreadId())),
                             0, nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    // The hook is called while the thread looks for messages, which it does at least every 50 ms.
    bool listening = true;
    while (listening) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                listening = false;
            } else if (message.hwnd == nullptr && message.message == answerBox) {
                std::printf("%s\n", box().c_str());
                std::fflush(stdout);
            } else {
                DispatchMessageW(&message);
            }
        }
        while (!heard.empty()) {
            const Event event = heard.front();
            heard.pop_front();
            tell(event);
        }
    }
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}
