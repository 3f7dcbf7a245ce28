/*
 * Builds the menu bar and keeps the Game menu in step with two visibility flags. A change of flag
 * empties that popup and fills it again in fixed order, while the popup itself stays attached to
 * the bar.
 */
#include "GameMenu.h"

#include "Cp932Wide.h"
#include "LastError.h"
#include "WindowTexts.h"

#include <string_view>

namespace win32 {
namespace {

// Passes a new menu through or throws, so that creation can stand inside an initialiser.
HMENU created(HMENU menu) {
    if (menu == nullptr) {
        throwLastError();
    }
    return menu;
}

void append(HMENU menu, UINT flags, UINT_PTR item, std::string_view caption) {
    if (!AppendMenuW(menu, flags, item, cp932::toWide(caption).c_str())) {
        throwLastError();
    }
}

void append(HMENU menu, Command command, std::string_view caption) {
    append(menu, MF_STRING, static_cast<UINT_PTR>(command), caption);
}

} // namespace

GameMenu::GameMenu() : bar_(created(CreateMenu())), gameMenu_(created(CreatePopupMenu())) {
    rebuildGameMenu();
    append(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(gameMenu_), shell::texts::gameMenu);
    const HMENU helpMenu = created(CreatePopupMenu());
    append(helpMenu, Command::About, shell::texts::versionItem);
    append(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(helpMenu), shell::texts::helpMenu);
}

// K2 stands for the start item; whatever else is passed acts on the abort item.
void GameMenu::setVisible(game::MenuItem item, bool visible) {
    bool& shown = item == game::MenuItem::K2 ? startShown_ : abortShown_;
    if (shown == visible) {
        return;
    }
    shown = visible;
    rebuildGameMenu();
}

void GameMenu::rebuildGameMenu() {
    // Removing position 0 moves the rest up, so this repeats until the menu is empty.
    while (GetMenuItemCount(gameMenu_) > 0) {
        RemoveMenu(gameMenu_, 0, MF_BYPOSITION);
    }
    if (startShown_) {
        append(gameMenu_, Command::Start, shell::texts::startItem);
    }
    if (abortShown_) {
        append(gameMenu_, Command::Abort, shell::texts::abortItem);
    }
    append(gameMenu_, MF_SEPARATOR, 0, {});
    append(gameMenu_, Command::Exit, shell::texts::exitItem);
}

} // namespace win32
