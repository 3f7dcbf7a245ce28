#pragma once

#include "AboutText.h"
#include "ErrorText.h"
#include "PageTexts.h"
#include "Texts.h"
#include "WindowTexts.h"

#include <array>
#include <string>
#include <string_view>

namespace shell {

// Every fixed text a front end of the drill shows, the game's and the shell's (code page 932);
// the counts beside them are ASCII digits, the About box is titled by its menu item. A text added
// to the window, its menus, its boxes or the page belongs here, so that whatever must be able to
// draw the drill's texts (the page's font subset among them) is made from one list.
inline constexpr std::array fixedTexts{
    game::texts::hitPrefix,
    game::texts::missPrefix,
    game::texts::timePrefix,
    game::texts::secondsUnit,
    game::texts::idleLetter,
    game::texts::summaryTitle,
    texts::windowCaption,
    texts::gameMenu,
    texts::startItem,
    texts::abortItem,
    texts::exitItem,
    texts::helpMenu,
    texts::versionItem,
    texts::drillEnded,
    texts::startAgain,
    texts::pageCannotStart,
    texts::pageCannotStartReason,
    texts::pageNeedsScripts,
};

// The fixed texts with the About box's and the timer failure's, joined.
inline std::string everyShownText() {
    std::string all;
    for (const std::string_view text : fixedTexts) {
        all += text;
    }
    return all + aboutText() + errorText(texts::timerUnavailable);
}

} // namespace shell
