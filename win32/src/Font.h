#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// A bold, black Shift-JIS font of a given character height in pixels, released with its owner.
class Font {
public:
    // The face is code page 932 bytes.
    Font(std::string_view face, int characterHeight);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font& operator=(Font&& other) noexcept;

    HFONT handle() const { return handle_; }

private:
    HFONT handle_;
};

} // namespace win32
