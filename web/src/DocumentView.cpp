/*
 * Carries the drill's drawing and speech out of the module to the page's script. Each text is
 * decoded into a UTF-8 local, then handed as pointer and byte length to an EM_JS function, which
 * builds a JavaScript string and calls Module.view. Only showBox suspends the module until the
 * script is done; the other calls come straight back. The view object holds no data of its own, so
 * questions such as whether a box is open are answered by the script each time.
 */
#include "PageView.h"
#include "Utf8Text.h"

#include <emscripten.h>

#include <functional>
#include <memory>

// The script's side is `Module.view` (view.js); texts cross as UTF-8 (Utf8Text).
// clang-format off
EM_JS(void, js_show_caption, (int label, const char* text, int length), {
    Module.view.showCaption(label, UTF8ToString(text, length));
});
// Numbers are what cross this boundary, so the flag travels as 0 or 1 and becomes a JavaScript
// boolean here.
EM_JS(void, js_show_item, (int item, int shown), {
    Module.view.showItem(item, shown !== 0);
});
EM_JS(void, js_start_countdown, (int milliseconds), {
    Module.view.startCountdown(milliseconds);
});
EM_JS(void, js_announce, (const char* text, int length), {
    Module.view.announce(UTF8ToString(text, length));
});
// Both strings are built before the await suspends the module, so the script reads no module
// memory while the box is open.
EM_ASYNC_JS(void, js_show_box_and_wait, (const char* text, int length, const char* title,
                                         int titleLength), {
    await Module.view.openBox(UTF8ToString(text, length),
                              UTF8ToString(title, titleLength));
});
EM_JS(int, js_boxes_open, (), {
    return Module.view.boxesOpen();
});
EM_JS(int, js_player_present, (), {
    return Module.view.playerPresent() ? 1 : 0;
});
// UTF8ToString stops after the given number of bytes, so the id needs no terminating zero.
EM_JS(void, js_show_part_text, (const char* id, int idLength, const char* text, int length), {
    Module.view.showPartText(UTF8ToString(id, idLength), UTF8ToString(text, length));
});
EM_JS(void, js_size_window, (int width, int height), {
    Module.view.sizeWindow(width, height);
});
EM_JS(void, js_place_part, (const char* id, int idLength, int left, int top, int width, int height,
                            int fontHeight, const char* face, int faceLength), {
    Module.view.placePart(UTF8ToString(id, idLength), left, top, width, height, fontHeight,
                          UTF8ToString(face, faceLength));
});
// What Module.view.openBox returns is dropped here, so the module runs on with the box open;
// js_show_box_and_wait awaits the same call.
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

namespace web {
namespace {

using Utf8 = Utf8Text;

// Takes ownership before calling, so the function is freed even when it throws. Each pointer may
// come here only once.
void runCallback(void* callback) {
    const std::unique_ptr<std::function<void()>> owned(
        static_cast<std::function<void()>*>(callback));
    (*owned)();
}

class DocumentView : public PageView {
public:
    void drawCaption(game::Label label, std::string_view text) override {
        // The decoded text needs a name: data() points into it, and it must live until the script
        // has copied it.
        const Utf8 shown(text);
        js_show_caption(static_cast<int>(label), shown.data(), shown.size());
    }
    void drawItem(game::MenuItem item, bool shown) override {
        js_show_item(static_cast<int>(item), shown ? 1 : 0);
    }
    void runCountdown(int milliseconds) override { js_start_countdown(milliseconds); }
    // The module waits in the box (Asyncify) while the page's events go on, as a box's own event
    // loop lets them.
    void showBox(std::string_view text, std::string_view title) override {
        const Utf8 shownText(text);
        const Utf8 shownTitle(title);
        js_show_box_and_wait(shownText.data(), shownText.size(), shownTitle.data(),
                             shownTitle.size());
    }
    void say(std::string_view message) override {
        const Utf8 shown(message);
        js_announce(shown.data(), shown.size());
    }
    // The player has left while the page is hidden (another tab, a minimised window), and is back
    // when it shows again, which the script tells the page.
    bool playerPresent() const override { return js_player_present() != 0; }
    void callSoon(std::function<void()> callback) override {
        // The browser takes a plain function and one pointer, so the callback moves to the heap
        // and runCallback frees it. Even with a delay of 0 it runs from a later browser event,
        // after the current handler has given up control.
        emscripten_async_call(runCallback, new std::function<void()>(std::move(callback)), 0);
    }
    void showPartText(std::string_view id, std::string_view text) override {
        const Utf8 shown(text);
        // The id goes over undecoded, unlike the text. That holds for ASCII ids, whose bytes are
        // the same in code page 932 and UTF-8.
        js_show_part_text(id.data(), static_cast<int>(id.size()), shown.data(), shown.size());
    }
    void sizeWindow(int width, int height) override { js_size_window(width, height); }
    void placePart(std::string_view id, const shell::layout::Rect& place, int fontHeight,
                   std::string_view face) override {
        const Utf8 faceName(face);
        js_place_part(id.data(), static_cast<int>(id.size()), place.left, place.top, place.width,
                      place.height, fontHeight, faceName.data(), faceName.size());
    }
    void openBox(std::string_view text, std::string_view title) override {
        const Utf8 shownText(text);
        const Utf8 shownTitle(title);
        js_open_box(shownText.data(), shownText.size(), shownTitle.data(), shownTitle.size());
    }
    void endDrill(std::string_view ended, std::string_view again) override {
        const Utf8 shownEnded(ended);
        const Utf8 shownAgain(again);
        js_end_drill(shownEnded.data(), shownEnded.size(), shownAgain.data(), shownAgain.size());
    }
    int boxesOpen() const override { return js_boxes_open(); }
};

} // namespace

PageView& documentView() {
    // Built on the first call and kept from then on, so callers may hold the reference.
    static DocumentView view;
    return view;
}

} // namespace web
