/*
 * Creates a static control at its design rectangle, rescales it for each density and, once its
 * caption has changed, sizes it to the measured text. fitText() measures with font_, which is null
 * until scale() has run, so scale() must come before the first setCaption().
 */
#include "Label.h"

#include "Cp932Wide.h"
#include "LastError.h"

namespace win32 {

Label::Label(HWND parent, int id, shell::layout::Rect design, std::string_view caption)
    : handle_(CreateWindowExW(0, L"STATIC", cp932::toWide(caption).c_str(),
                              WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, design.left,
                              design.top, design.width, design.height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr)),
      design_(design), caption_(caption) {
    if (handle_ == nullptr) {
        throwLastError();
    }
}

void Label::scale(int textHeight, HFONT font) {
    font_ = font;
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    // MulDiv rounds to the nearest: with textHeight 18, a design left of 25 gives 25 * 18 / 12 =
    // 37.5, so 38.
    const auto scaled = [textHeight](int value) {
        return MulDiv(value, textHeight, shell::layout::windowFontHeight);
    };
    SetWindowPos(handle_, nullptr, scaled(design_.left), scaled(design_.top), scaled(design_.width),
                 scaled(design_.height), SWP_NOZORDER | SWP_NOACTIVATE);
    if (fitsText_) {
        fitText();
    }
}

void Label::setCaption(std::string_view text) {
    caption_ = text;
    SetWindowTextW(handle_, cp932::toWide(caption_).c_str());
    fitsText_ = true;
    fitText();
}

void Label::fitText() {
    const std::wstring text = cp932::toWide(caption_);
    HDC context = GetDC(handle_);
    // A context from GetDC does not carry the control's font, so font_ is selected for the
    // measuring and the previous one put back before the release.
    const HGDIOBJ previous = SelectObject(context, font_);
    SIZE size{};
    GetTextExtentPoint32W(context, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(handle_, context);
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
