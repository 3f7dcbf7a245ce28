/*
 * Creates a GDI font and deletes it with its owner; assignment swaps handles, so the expiring font
 * deletes the old one.
 */
#include "Font.h"

#include "Cp932Wide.h"
#include "LastError.h"

#include <utility>

namespace win32 {

// The height is negated because CreateFontW takes a positive one as the whole cell's.
Font::Font(std::string_view face, int characterHeight)
    : handle_(CreateFontW(-characterHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, cp932::toWide(face).c_str())) {
    if (handle_ == nullptr) {
        throwLastError();
    }
}

Font::~Font() {
    DeleteObject(handle_);
}

Font& Font::operator=(Font&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

} // namespace win32
