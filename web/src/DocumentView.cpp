/*
 * Carries the window's calls over to the page's script. Each text is decoded into a local Utf8Text
 * and crosses as a pointer with a byte length, which the script turns into its own string during
 * the call. Labels and menu items cross as their enum values, so the script has to number them
 * alike.
 */
#include "PageView.h"
#include "Utf8Text.h"

#include <emscripten.h>

// The script's side is `Module.view` (view.js); texts cross as UTF-8 (Utf8Text).
// clang-format off
EM_JS(void, js_show_caption, (int label, const char* text, int length), {
    Module.view.showCaption(label, UTF8ToString(text, length));
});
EM_JS(void, js_show_item, (int item, int shown), {
    Module.view.showItem(item, shown !== 0);
});
EM_JS(void, js_start_countdown, (int milliseconds), {
    Module.view.startCountdown(milliseconds);
});
EM_JS(void, js_announce, (const char* text, int length), {
    Module.view.announce(UTF8ToString(text, length));
});
// Suspends the C++ stack until the promise from openBox settles. Exports can run meanwhile, so the
// program must be built with support for suspending.
EM_ASYNC_JS(void, js_show_box_and_wait, (const char* text, int length, const char* title,
                                         int titleLength), {
    await Module.view.openBox(UTF8ToString(text, length),
                              UTF8ToString(title, titleLength));
});
// Asked of the script each time: the about box opens without passing through this class, so a
// count kept here would miss it.
EM_JS(int, js_boxes_open, (), {
    return Module.view.boxesOpen();
});
// clang-format on

namespace web {
namespace {

using Utf8 = Utf8Text;

class DocumentView : public PageView {
public:
    void showCaption(game::Label label, std::string_view text) override {
        const Utf8 shown(text);
        js_show_caption(static_cast<int>(label), shown.data(), shown.size());
    }
    void showItem(game::MenuItem item, bool shown) override {
        js_show_item(static_cast<int>(item), shown ? 1 : 0);
    }
    void startCountdown(int milliseconds) override { js_start_countdown(milliseconds); }
    void announce(std::string_view message) override {
        const Utf8 shown(message);
        js_announce(shown.data(), shown.size());
    }
    void showBoxAndWait(std::string_view text, std::string_view title) override {
        const Utf8 shownText(text);
        const Utf8 shownTitle(title);
        js_show_box_and_wait(shownText.data(), shownText.size(), shownTitle.data(),
                             shownTitle.size());
    }
    int boxesOpen() override { return js_boxes_open(); }
};

} // namespace

// Built on the first call and kept until the program ends, so a window may hold the reference.
PageView& documentView() {
    static DocumentView view;
    return view;
}

} // namespace web
