#include "LiveRegionMark.h"

namespace win32 {
namespace {

// UI Automation's LiveSetting property, which the SDK this is built with does not name.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// UI Automation's LiveSetting values: Off, Polite, Assertive.
constexpr LONG assertive = 2;

} // namespace

LiveRegionMark::LiveRegionMark(HWND window) : window_(window) {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // A COM object rather than an imported function, so that a system without the service
    // still starts the program.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = assertive;
    services_->SetHwndProp(window_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                           liveSettingProperty, value);
}

LiveRegionMark::~LiveRegionMark() {
    clear();
    if (comStarted_) {
        CoUninitialize();
    }
}

void LiveRegionMark::clear() {
    if (services_ == nullptr) {
        return;
    }
    services_->ClearHwndProps(window_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              &liveSettingProperty, 1);
    services_->Release();
    services_ = nullptr;
}

} // namespace win32
