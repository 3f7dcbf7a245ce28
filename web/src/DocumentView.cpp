#include "PageView.h"

#include <emscripten.h>

// The script's side is `Module.view` (view.js); texts cross as pointer and length and are decoded
// there as Shift-JIS, which the browser decodes as code page 932.
// clang-format off
EM_JS(void, js_show_caption, (int label, const char* text, int length), {
    Module.view.showCaption(label, Module.view.decoded(text, length));
});
EM_JS(void, js_show_item, (int item, int shown), {
    Module.view.showItem(item, shown !== 0);
});
EM_JS(void, js_start_countdown, (int milliseconds), {
    Module.view.startCountdown(milliseconds);
});
EM_JS(void, js_announce, (const char* text, int length), {
    Module.view.announce(Module.view.decoded(text, length));
});
EM_ASYNC_JS(void, js_show_box_and_wait, (const char* text, int length, const char* title,
                                         int titleLength), {
    await Module.view.openBox(Module.view.decoded(text, length),
                              Module.view.decoded(title, titleLength));
});
EM_JS(int, js_boxes_open, (), {
    return Module.view.boxesOpen();
});
// clang-format on

namespace web {
namespace {

int size(std::string_view text) {
    return static_cast<int>(text.size());
}

class DocumentView : public PageView {
public:
    void showCaption(game::Label label, std::string_view text) override {
        js_show_caption(static_cast<int>(label), text.data(), size(text));
    }
    void showItem(game::MenuItem item, bool shown) override {
        js_show_item(static_cast<int>(item), shown ? 1 : 0);
    }
    void startCountdown(int milliseconds) override { js_start_countdown(milliseconds); }
    void announce(std::string_view message) override { js_announce(message.data(), size(message)); }
    void showBoxAndWait(std::string_view text, std::string_view title) override {
        js_show_box_and_wait(text.data(), size(text), title.data(), size(title));
    }
    int boxesOpen() override { return js_boxes_open(); }
};

} // namespace

PageView& documentView() {
    static DocumentView view;
    return view;
}

} // namespace web
