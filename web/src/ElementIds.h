#pragma once

#include <array>
#include <string_view>

// The page's element ids, the one place they are spelled: each under the name the page's template
// (its places @id:NAME@) and its script (the module ids.js) know it by, both made from this list
// by page_texts. The window's parts keep the desktop form's names.
namespace web::ids {

struct Element {
    std::string_view name;
    std::string_view id;
};

inline constexpr Element window{"window", "Form1"};
inline constexpr Element windowCaption{"windowCaption", "Form1Caption"};
inline constexpr Element menuBar{"menuBar", "MainMenu1"};
inline constexpr Element gameMenu{"gameMenu", "K1"};
inline constexpr Element gameMenuList{"gameMenuList", "K1Menu"};
inline constexpr Element startItem{"startItem", "K2"};
inline constexpr Element abortItem{"abortItem", "K3"};
inline constexpr Element separator{"separator", "N1"};
inline constexpr Element exitItem{"exitItem", "Exit1"};
inline constexpr Element helpMenu{"helpMenu", "M_Help"};
inline constexpr Element helpMenuList{"helpMenuList", "M_HelpMenu"};
inline constexpr Element versionItem{"versionItem", "M_Ver"};
inline constexpr Element client{"client", "client"};
inline constexpr Element typing{"typing", "typing"};
inline constexpr Element composition{"composition", "composition"};
inline constexpr Element announcer{"announcer", "announcer"};
inline constexpr Element boxTemplate{"boxTemplate", "boxTemplate"};
inline constexpr Element cannotStart{"cannotStart", "cannotStart"};

// The lines by game::Label, the items by game::MenuItem.
inline constexpr std::array<Element, 4> labels{{
    {"letter", "Label1"},
    {"hits", "Label2"},
    {"misses", "Label3"},
    {"timeLeft", "Label4"},
}};
inline constexpr std::array<Element, 2> items{startItem, abortItem};

inline constexpr std::array<Element, 22> all{
    window,    windowCaption, menuBar,     gameMenu,  gameMenuList, startItem,
    abortItem, separator,     exitItem,    helpMenu,  helpMenuList, versionItem,
    client,    typing,        composition, announcer, boxTemplate,  cannotStart,
    labels[0], labels[1],     labels[2],   labels[3],
};

} // namespace web::ids
