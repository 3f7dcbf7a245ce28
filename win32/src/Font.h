#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// A bold, black Shift-JIS font of a given character height, released with its owner.
class Font {
public:
    Font(std::string_view face, int characterHeight);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    HFONT handle() const { return handle_; }

private:
    HFONT handle_;
};

} // namespace win32
