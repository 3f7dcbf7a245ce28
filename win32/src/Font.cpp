#include "Font.h"

#include "LastError.h"

#include <string>

namespace win32 {

Font::Font(std::string_view face, int characterHeight)
    : handle_(CreateFontA(-characterHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, std::string(face).c_str())) {
    if (handle_ == nullptr) {
        throwLastError();
    }
}

Font::~Font() {
    DeleteObject(handle_);
}

} // namespace win32
