#pragma once

#include <windows.h>

#include <oleacc.h>

namespace win32 {

// Marks a window as an assertive live region for UI Automation clients (Narrator, NVDA), through
// the accessibility property service, for as long as the mark lives or until clear(). Where the
// service is missing or refuses, as on Windows without it or under Wine, the window stays
// unmarked and nothing else changes: the live-region events still reach MSAA clients.
class LiveRegionMark {
public:
    explicit LiveRegionMark(HWND window);
    ~LiveRegionMark();
    LiveRegionMark(const LiveRegionMark&) = delete;
    LiveRegionMark& operator=(const LiveRegionMark&) = delete;

    // Takes the mark off while the window is still there; the window's destruction calls it.
    void clear();

private:
    HWND window_;
    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
};

} // namespace win32
