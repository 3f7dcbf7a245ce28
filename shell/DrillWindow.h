#pragma once

#include "GameWindow.h"
#include "WindowView.h"

#include <array>
#include <string>
#include <string_view>

namespace shell {

// The game's window as every front end shares it: it holds the captions the game reads back and
// the items' visibility, keeps the countdown's period, decides what a player who plays by ear is
// told of each change and holds that message while the player is away, and asks its view only to
// draw. A front end gives it a view and tells it when the player is back.
class DrillWindow : public game::GameWindow {
public:
    // The view is drawn on only from the first change: it starts with the idle captions, Start
    // listed and Abort not, and no countdown.
    explicit DrillWindow(WindowView& view);

    void setCaption(game::Label label, std::string_view text) override;
    std::string caption(game::Label label) const override;
    void setItemVisible(game::MenuItem item, bool visible) override;
    void setTimerInterval(int milliseconds) override;
    void showMessage(std::string_view text, std::string_view title) override;

    bool itemVisible(game::MenuItem item) const;
    // Draws every caption and item as held, for a view that starts blank.
    void drawAll();
    // The window is the player's again (activated): a message that waited is said, once the
    // window's own activation has been told, so that nothing cuts it off.
    void playerBack();

private:
    void tell(game::Label line, std::string_view before, std::string_view after);
    void sayWaiting();

    WindowView& view_;
    std::array<std::string, 4> captions_;
    std::array<bool, 2> itemsVisible_{true, false};
    int interval_ = 0;
    // Told while the player was away, the latest replacing any other; empty when none waits.
    std::string waiting_;
};

} // namespace shell
