// The functions the page's script calls: the page's drill over the document, and the player's
// commands, keys and the countdown's ticks handed to it.
#include "Page.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

namespace {

web::Page& page() {
    static web::Page thePage(web::documentView());
    return thePage;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_open() {
    page().open();
}

// `command` is a web::Command's number.
EMSCRIPTEN_KEEPALIVE void web_command(int command) {
    if (command >= static_cast<int>(web::Command::Start) &&
        command <= static_cast<int>(web::Command::Exit)) {
        page().command(static_cast<web::Command>(command));
    }
}

EMSCRIPTEN_KEEPALIVE void web_tick() {
    page().tick();
}

// The text the browser committed: `length` UTF-16 code units, each as two bytes, low byte first.
EMSCRIPTEN_KEEPALIVE void web_type(const unsigned char* units, int length) {
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8));
    }
    page().type(text);
}

// A keydown that carries no text; returns whether the page keeps the browser's own action.
EMSCRIPTEN_KEEPALIVE int web_keydown(const char* key, int control, int mouseButtonHeld) {
    return page().keyDown(key, control != 0, mouseButtonHeld != 0) ? 1 : 0;
}

} // extern "C"
