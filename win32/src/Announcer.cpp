#include "Announcer.h"

#include "Cp932Wide.h"
#include "LabelIds.h"
#include "LastError.h"

namespace win32 {
namespace {

// Shown, so that UI Automation keeps it in its tree and Narrator hears it, but of no size, so
// that nothing of it is drawn or found on the screen; a static control never takes the focus.
HWND createdAnnouncer(HWND parent) {
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(announcerId)),
                        GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        throwLastError();
    }
    return window;
}

} // namespace

Announcer::Announcer(HWND parent) : handle_(createdAnnouncer(parent)), mark_(handle_) {}

void Announcer::say(std::string_view message) {
    SetWindowTextW(handle_, cp932::toWide(message).c_str());
    // Sent for a repeated message too: a letter drawn twice is a new letter to type.
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, handle_, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win32
