#pragma once

#include "GameWindow.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Seconds left at which the time is spoken: halfway, and once more for the last stretch. Each
// is spoken with the letter after it, so a tick that cuts a letter off says it again.
inline constexpr int spokenSeconds[] = {30, 10};

// What a player who plays by ear is told when a line of the window changes from `before` to
// `after` (code page 932 bytes), with `letter` on show; nothing for a change that is not worth
// interrupting speech for. A game's handler changes several lines, and only one of them speaks:
// a screen reader reads the message when it gets to it, so a second one would replace the first.
std::optional<std::string> announcement(game::Label line, std::string_view before,
                                        std::string_view after, std::string_view letter);

// Whether a message told while the player is away (a box open, another window active) waits for
// their return: the seconds do not, as they would be past by then.
constexpr bool keptWhileAway(game::Label line) {
    return line != game::Label::Label4;
}

} // namespace shell
