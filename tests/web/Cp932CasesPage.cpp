// The shared code page 932 cases in the browser: typed text as the page hands it to the module
// (UTF-16 code units, converted by the shell's table compiled by emscripten), shown bytes as the
// page shows them (decoded by the same table, handed to the script as UTF-8 and read into the
// script's string). The failures are left in the page for the test that loaded it.
#include "Cp932.h"
#include "Cp932CaseCheck.h"
#include "Utf8Text.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(int, js_shown, (const char* utf8, int length, char16_t* out, int capacity), {
    const text = UTF8ToString(utf8, length);
    const units = Math.min(text.length, capacity);
    for (let i = 0; i < units; i += 1) {
        HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    }
    return text.length;
});
EM_JS(void, js_report, (const char* failure), {
    window.caseFailures.push(UTF8ToString(failure));
});
EM_JS(void, js_done, (), {
    window.casesDone = true;
});
// clang-format on

int main() {
    const auto decode = [](std::string_view bytes) {
        const web::Utf8Text utf8(bytes);
        std::u16string text(bytes.size() * 2 + 1, u'\0');
        const int length =
            js_shown(utf8.data(), utf8.size(), text.data(), static_cast<int>(text.size()));
        text.resize(static_cast<std::size_t>(length));
        return text;
    };
    for (const std::string& failure : cp932::cases::failures(cp932::fromUtf16, decode)) {
        js_report(failure.c_str());
    }
    js_done();
    return 0;
}
