// Reads the running drill's state for the tests under Wine, which cannot see inside its windows
// from the X side. Answers one line per command read from standard input:
//   lines  -> "lines HEX1 HEX2 HEX3 HEX4" (the four lines' bytes) or "none"
//   places -> "places L,T,W,H ..." for the four lines, in the window's client coordinates,
//             or "none"
//   box    -> "box TITLEHEX TEXTHEX ICON" for the message box shown on top (ICON 1 when it
//             shows one) or "none"
//   client -> "client W H", the main window's client size, or "none"
//   owner  -> "owner TITLEHEX ENABLED ACTIVE": the caption of the main window's owner ("-" for
//             none), whether the main window takes input and whether it is the active one
//   origin -> "origin X Y", the main window's client area's top-left corner on the screen, or
//             "none"
//   endsession -> "endsession R..." after asking each top-level window of the drill whether the
//             session may end (R its answer), then tells each that it ends
// Texts go out as hex (see HexAnswer.h).
#include "Cp932Wide.h"
#include "HexAnswer.h"
#include "LabelIds.h"
#include "ShownBox.h"
#include "WindowTexts.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// As code page 932 bytes, whatever the system's ANSI code page.
std::string windowText(HWND window) {
    wchar_t buffer[4096];
    const auto length =
        SendMessageW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
    return cp932::fromWide(std::wstring_view(buffer, static_cast<std::size_t>(length)));
}

bool isStatic(HWND window) {
    wchar_t name[16];
    return GetClassNameW(window, name, std::size(name)) > 0 && lstrcmpiW(name, L"Static") == 0;
}

struct BoxContents {
    std::string text;
    bool icon = false;
};

BOOL CALLBACK readBoxChild(HWND child, LPARAM contents) {
    auto& box = *reinterpret_cast<BoxContents*>(contents);
    if (!isStatic(child) || !IsWindowVisible(child)) {
        return TRUE;
    }
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        box.icon = box.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
    } else if (const std::string text = windowText(child); !text.empty()) {
        box.text = text;
    }
    return TRUE;
}

std::string place(HWND label) {
    RECT rectangle{};
    GetWindowRect(label, &rectangle);
    MapWindowPoints(HWND_DESKTOP, GetParent(label), reinterpret_cast<POINT*>(&rectangle), 2);
    return std::to_string(rectangle.left) + ',' + std::to_string(rectangle.top) + ',' +
           std::to_string(rectangle.right - rectangle.left) + ',' +
           std::to_string(rectangle.bottom - rectangle.top);
}

HWND mainWindow() {
    return FindWindowW(nullptr, cp932::toWide(shell::texts::windowCaption).c_str());
}

// The command's name, then what describe() says of each of the four lines.
template <typename Describe> std::string ofLines(const char* command, Describe describe) {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return "none";
    }
    std::string answer = command;
    for (const auto label :
         {game::Label::Label1, game::Label::Label2, game::Label::Label3, game::Label::Label4}) {
        answer += ' ' + describe(GetDlgItem(window, win32::labelId(label)));
    }
    return answer;
}

std::string box() {
    const HWND box = tools::shownBox();
    if (box == nullptr) {
        return "none";
    }
    BoxContents contents;
    EnumChildWindows(box, readBoxChild, reinterpret_cast<LPARAM>(&contents));
    return "box " + tools::hex(windowText(box)) + ' ' + tools::hex(contents.text) + ' ' +
           (contents.icon ? '1' : '0');
}

std::string client() {
    RECT rectangle{};
    if (!GetClientRect(mainWindow(), &rectangle)) {
        return "none";
    }
    return "client " + std::to_string(rectangle.right) + ' ' + std::to_string(rectangle.bottom);
}

std::string owner() {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return "none";
    }
    const HWND owner = GetWindow(window, GW_OWNER);
    return "owner " + tools::hex(owner != nullptr ? windowText(owner) : std::string()) + ' ' +
           (IsWindowEnabled(window) ? '1' : '0') + ' ' +
           (GetForegroundWindow() == window ? '1' : '0');
}

std::string origin() {
    POINT corner{};
    if (!ClientToScreen(mainWindow(), &corner)) {
        return "none";
    }
    return "origin " + std::to_string(corner.x) + ' ' + std::to_string(corner.y);
}

BOOL CALLBACK collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// As Windows does at log-off: every top-level window is asked, then every one is told.
std::string endSession() {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return "none";
    }
    std::vector<HWND> windows;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), collect,
                      reinterpret_cast<LPARAM>(&windows));
    std::string answer = "endsession";
    for (const HWND each : windows) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(each, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                            &result);
        answer += ' ' + std::to_string(result);
    }
    for (const HWND each : windows) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(each, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                            &result);
    }
    return answer;
}

} // namespace

int main() {
    char command[64];
    while (std::fgets(command, sizeof command, stdin) != nullptr) {
        command[std::strcspn(command, "\r\n")] = '\0';
        const std::string answer =
            std::strcmp(command, "lines") == 0
                ? ofLines(command, [](HWND label) { return tools::hex(windowText(label)); })
            : std::strcmp(command, "places") == 0     ? ofLines(command, place)
            : std::strcmp(command, "box") == 0        ? box()
            : std::strcmp(command, "client") == 0     ? client()
            : std::strcmp(command, "owner") == 0      ? owner()
            : std::strcmp(command, "origin") == 0     ? origin()
            : std::strcmp(command, "endsession") == 0 ? endSession()
                                                      : "unknown";
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
    return 0;
}
