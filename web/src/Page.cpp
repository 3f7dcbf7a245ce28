// The page's entry: the window and its game, the parts the document shows from the shell, and
// the functions the page's script calls for the player's commands, keys and the countdown's ticks.
#include "AboutText.h"
#include "ApplicationTitle.h"
#include "Cp932.h"
#include "ErrorText.h"
#include "KeyRules.h"
#include "PageTexts.h"
#include "TypingGame.h"
#include "Utf8Text.h"
#include "WebWindow.h"
#include "WindowLayout.h"
#include "WindowTexts.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

// clang-format off
EM_JS(void, js_show_part_text, (const char* id, const char* text, int length), {
    Module.view.showPartText(UTF8ToString(id), UTF8ToString(text, length));
});
EM_JS(void, js_place_part, (const char* id, int left, int top, int width, int height,
                            int fontHeight, const char* face, int faceLength), {
    Module.view.placePart(UTF8ToString(id), left, top, width, height, fontHeight,
                          UTF8ToString(face, faceLength));
});
EM_JS(void, js_open_box, (const char* text, int length, const char* title, int titleLength), {
    Module.view.openBox(UTF8ToString(text, length),
                        UTF8ToString(title, titleLength));
});
EM_JS(void, js_end_drill, (const char* ended, int endedLength, const char* again,
                           int againLength), {
    Module.view.endDrill(UTF8ToString(ended, endedLength),
                         UTF8ToString(again, againLength));
});
// clang-format on

namespace {

using web::Utf8Text;

struct Drill {
    web::WebWindow window{web::documentView()};
    game::TypingGame game{window};
};

Drill& drill() {
    static Drill theDrill;
    return theDrill;
}

// The program's name as the error display shows it, made from the module's file name by the
// shell's rule.
std::string applicationTitle() {
    const auto lowered = [](std::u16string_view text) {
        std::u16string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        });
        return lower;
    };
    return cp932::fromUtf16(shell::applicationTitle<char16_t>(u"mojipon.wasm", lowered));
}

// A failure inside a handler is shown as the desktop's event loop shows it, and the page goes on.
template <typename Handler> void guarded(Handler handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        drill().window.showMessage(shell::errorText(failure.what()), applicationTitle());
    }
}

void showParts() {
    namespace texts = shell::texts;
    const std::pair<const char*, std::string_view> parts[] = {
        {"Form1", texts::windowCaption}, {"K1", texts::gameMenu},    {"K2", texts::startItem},
        {"K3", texts::abortItem},        {"Exit1", texts::exitItem}, {"M_Help", texts::helpMenu},
        {"M_Ver", texts::versionItem},
    };
    for (const auto& [id, text] : parts) {
        const Utf8Text shown(text);
        js_show_part_text(id, shown.data(), shown.size());
    }
    const char* ids[] = {"Label1", "Label2", "Label3", "Label4"};
    for (const game::Label label : game::labels) {
        const auto i = static_cast<std::size_t>(label);
        const auto& place = shell::layout::labels[i];
        const bool letter = label == game::Label::Label1;
        const std::string_view face = letter ? texts::letterFontFace : texts::windowFontFace;
        const Utf8Text faceName(face);
        js_place_part(ids[i], place.left, place.top, place.width, place.height,
                      letter ? shell::layout::letterFontHeight : shell::layout::windowFontHeight,
                      faceName.data(), faceName.size());
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_open() {
    showParts();
    drill();
}

EMSCRIPTEN_KEEPALIVE void web_start() {
    if (!drill().window.boxOpen() && drill().window.itemVisible(game::MenuItem::K2)) {
        guarded([] { drill().game.K2Click(); });
    }
}

EMSCRIPTEN_KEEPALIVE void web_abort() {
    if (!drill().window.boxOpen() && drill().window.itemVisible(game::MenuItem::K3)) {
        guarded([] { drill().game.K3Click(); });
    }
}

EMSCRIPTEN_KEEPALIVE void web_about() {
    if (!drill().window.boxOpen()) {
        const Utf8Text text(shell::aboutText());
        const Utf8Text title(shell::aboutTitle);
        js_open_box(text.data(), text.size(), title.data(), title.size());
    }
}

EMSCRIPTEN_KEEPALIVE void web_exit() {
    if (!drill().window.boxOpen()) {
        const Utf8Text ended(shell::texts::drillEnded);
        const Utf8Text again(shell::texts::startAgain);
        js_end_drill(ended.data(), ended.size(), again.data(), again.size());
    }
}

EMSCRIPTEN_KEEPALIVE void web_tick() {
    guarded([] { drill().game.Timer1Timer(); });
}

// Where the page writes the UTF-16 text the browser committed, `length` code units long.
EMSCRIPTEN_KEEPALIVE char16_t* web_text_buffer(int length) {
    static std::u16string buffer;
    buffer.assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return buffer.data();
}

// The text the browser committed, in the buffer, judged as its code page 932 bytes in order.
EMSCRIPTEN_KEEPALIVE void web_type(const char16_t* text, int length) {
    if (!drill().window.boxOpen()) {
        const std::u16string_view typed(text, static_cast<std::size_t>(length));
        guarded([typed] {
            for (const char byte : cp932::fromUtf16(typed)) {
                drill().game.FormKeyPress(byte);
            }
        });
    }
}

// A keydown that carries no text; returns whether the page keeps the browser's own action.
EMSCRIPTEN_KEEPALIVE int web_keydown(const char* key, int control, int mouseButtonHeld) {
    const auto outcome = web::keyDownOutcome(key, control != 0, mouseButtonHeld != 0);
    if (!drill().window.boxOpen()) {
        for (const char byte : outcome.bytes) {
            drill().game.FormKeyPress(byte);
        }
    }
    return outcome.consumed ? 1 : 0;
}

} // extern "C"
