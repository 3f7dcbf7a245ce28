#pragma once

#include "Cp932.h"

#include <string>
#include <string_view>

namespace web {

// A text of the game or the shell as it crosses to the page's script: UTF-8, decoded from code
// page 932 by the shell's table, the one every front end shows with.
struct Utf8Text {
    explicit Utf8Text(std::string_view bytes) : text(cp932::toUtf8(bytes)) {}
    const char* data() const { return text.c_str(); }
    int size() const { return static_cast<int>(text.size()); }

    std::string text;
};

} // namespace web
