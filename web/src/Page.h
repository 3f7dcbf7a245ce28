#pragma once

#include "DrillWindow.h"
#include "KeyRule.h"
#include "PageView.h"
#include "TypingGame.h"

#include <string_view>

namespace web {

// The page's commands as the script names them by number.
enum class Command { Start = 0, Abort = 1, About = 2, Exit = 3 };

// The drill in a page: the window over the page's view, its game, and what the script hands in.
// Nothing enters the game while a box is open, nor while a box holds the module suspended in a
// handler (a tick would enter a handler that has not returned), nor through a hidden item.
class Page {
public:
    explicit Page(PageView& view);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Shows the window's fixed parts and every line and item.
    void open();
    void command(Command command);
    void tick();
    // The text the browser committed, as UTF-16 code units, judged as its code page 932 bytes.
    void type(std::u16string_view text);
    // A keydown, `key` as the DOM names it; its text is judged through type() instead, as the
    // browser commits it. Says what the key does, menu mode included, and whether the browser's
    // own action is kept from happening.
    shell::KeyOutcome keyDown(std::string_view key, bool alt, bool control, bool shift,
                              bool mouseButtonHeld);
    // The page is the player's again (shown after being hidden): a message that waited is said.
    void playerBack();

    const game::TypingGame& game() const { return game_; }

private:
    // The shared window, which knows when a box holds the page's handler waiting.
    class Window : public shell::DrillWindow {
    public:
        using DrillWindow::DrillWindow;
        void showMessage(std::string_view text, std::string_view title) override;
        bool waitingInBox() const { return waiting_ > 0; }

    private:
        int waiting_ = 0;
    };

    bool boxOpen() const;
    template <typename Handler> void guarded(Handler handler);
    void judge(std::string_view bytes);

    PageView& view_;
    Window window_;
    game::TypingGame game_{window_};
};

} // namespace web
