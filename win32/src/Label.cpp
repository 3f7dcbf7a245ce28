#include "Label.h"

#include "LastError.h"

namespace win32 {

Label::Label(HWND parent, int id, shell::layout::Rect layout, std::string_view caption, HFONT font)
    : handle_(CreateWindowExA(0, "STATIC", std::string(caption).c_str(),
                              WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, layout.left,
                              layout.top, layout.width, layout.height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr)),
      font_(font), caption_(caption) {
    if (handle_ == nullptr) {
        throwLastError();
    }
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void Label::setCaption(std::string_view text) {
    if (text == caption_) {
        return;
    }
    caption_ = text;
    SetWindowTextA(handle_, caption_.c_str());
    fitText();
}

void Label::fitText() {
    HDC context = GetDC(handle_);
    const HGDIOBJ previous = SelectObject(context, font_);
    SIZE size{};
    GetTextExtentPoint32A(context, caption_.data(), static_cast<int>(caption_.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(handle_, context);
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
