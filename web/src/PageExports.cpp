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

EMSCRIPTEN_KEEPALIVE void web_player_back() {
    page().playerBack();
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

// A keydown: `modifiers` has 1 for Alt, 2 for Ctrl, 4 for Shift. Returns 1 when the browser's own
// action is kept from happening, with 2 for menu mode now (F10) or 4 for menu mode once the key
// is released alone (Alt).
EMSCRIPTEN_KEEPALIVE int web_keydown(const char* key, int modifiers, int mouseButtonHeld) {
    const auto outcome = page().keyDown(key, (modifiers & 1) != 0, (modifiers & 2) != 0,
                                        (modifiers & 4) != 0, mouseButtonHeld != 0);
    using Action = shell::KeyOutcome::Action;
    return (outcome.consumed ? 1 : 0) | (outcome.action == Action::EnterMenuMode ? 2 : 0) |
           (outcome.action == Action::EnterMenuModeOnRelease ? 4 : 0);
}

} // extern "C"
