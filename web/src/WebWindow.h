#pragma once

#include "GameWindow.h"
#include "PageView.h"

#include <array>
#include <string>

namespace web {

// The game's window in a browser page: the captions it holds are the truth the game reads back,
// and the page shows them; what a screen reader is told of each change is decided by the shell.
class WebWindow : public game::GameWindow {
public:
    explicit WebWindow(PageView& view);

    void setCaption(game::Label label, std::string_view text) override;
    std::string caption(game::Label label) const override;
    void setItemVisible(game::MenuItem item, bool visible) override;
    void setTimerInterval(int milliseconds) override;
    void showMessage(std::string_view text, std::string_view title) override;

    bool itemVisible(game::MenuItem item) const;
    bool boxOpen() const;

private:
    PageView& view_;
    std::array<std::string, 4> captions_;
    std::array<bool, 2> itemsVisible_{true, false};
    int interval_ = 0;
};

} // namespace web
