#pragma once

#include "PageView.h"

#include <string>
#include <string_view>

namespace web {

// Records what the page's drill draws as it opens, as the calls of the page script's view that
// the module makes for it: the page draws the record before its module has arrived, so that the
// first frame already holds the window. Anything else asked at opening (a countdown, a box,
// speech) is a fault of the build, as no record could stand for it.
class OpeningScript : public PageView {
public:
    // A script module exporting `opening`, an array of [method, ...arguments] in call order.
    std::string module() const;

    void drawCaption(game::Label label, std::string_view text) override;
    void drawItem(game::MenuItem item, bool shown) override;
    void runCountdown(int milliseconds) override;
    void showBox(std::string_view text, std::string_view title) override;
    void say(std::string_view message) override;
    bool playerPresent() const override { return true; }
    void callSoon(std::function<void()> callback) override;
    void showPartText(std::string_view id, std::string_view text) override;
    void sizeWindow(int width, int height) override;
    void placePart(std::string_view id, const shell::layout::Rect& place, int fontHeight,
                   std::string_view face) override;
    void openBox(std::string_view text, std::string_view title) override;
    void endDrill(std::string_view ended, std::string_view again) override;
    int boxesOpen() const override { return 0; }

private:
    void call(std::string_view method, std::string_view arguments);

    std::string calls_;
};

} // namespace web
