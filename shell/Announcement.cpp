#include "Announcement.h"

#include "CountLine.h"
#include "Texts.h"

#include <algorithm>

namespace shell {

namespace texts = game::texts;
using game::countIn;

std::optional<std::string> announcement(game::Label line, std::string_view before,
                                        std::string_view after, std::string_view letter) {
    switch (line) {
    case game::Label::Label1:
        // Start shows the first letter, and the end of a game the question mark again. The
        // letter after a hit is told by the hit line, which also changes when a draw repeats
        // the letter.
        if (after == texts::idleLetter || before == texts::idleLetter) {
            return std::string(after);
        }
        return std::nullopt;
    case game::Label::Label2:
        if (countIn(after, texts::hitPrefix).value_or(0) > 0) {
            return std::string(letter);
        }
        return std::nullopt;
    case game::Label::Label3:
        // The count alone, as brief as a miss should be: the player is about to type again.
        if (countIn(after, texts::missPrefix).value_or(0) > 0) {
            return std::string(after.substr(texts::missPrefix.size()));
        }
        return std::nullopt;
    case game::Label::Label4:
        if (const auto seconds = countIn(after, texts::timePrefix, texts::secondsUnit);
            seconds && std::find(std::begin(spokenSeconds), std::end(spokenSeconds), *seconds) !=
                           std::end(spokenSeconds)) {
            return std::string(after) + " " + std::string(letter);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace shell
