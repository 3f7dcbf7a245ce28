// The menu bar: menu mode, its keys, its menus' opening and closing, and a chosen command handed
// to the module.
import { boxesOpen, focusWindow } from './box.js';
import { byId } from './elements.js';
import { ids } from './ids.js';
import { listen } from './listeners.js';
import { Module } from './runtime.js';

const menus = [
  { top: ids.gameMenu, menu: ids.gameMenuList },
  { top: ids.helpMenu, menu: ids.helpMenuList },
];
// The module's command numbers (web::Command).
const commands = {
  [ids.startItem]: () => Module._web_command(0),
  [ids.abortItem]: () => Module._web_command(1),
  [ids.versionItem]: () => Module._web_command(2),
  [ids.exitItem]: () => Module._web_command(3),
};
export let menuMode = false;

function visibleItems(index) {
  return [...byId(menus[index].menu).querySelectorAll('[role="menuitem"]')]
    .filter((item) => !item.hidden);
}
function openMenuIndex() {
  return menus.findIndex((m) => !byId(m.menu).hidden);
}
function closeMenus() {
  for (const m of menus) {
    byId(m.menu).hidden = true;
    byId(m.top).setAttribute('aria-expanded', 'false');
  }
}
export function enterMenuMode(index) {
  if (boxesOpen() > 0) {
    return;
  }
  menuMode = true;
  byId(menus[index].top).focus();
}
// The focus leaves the menu before it closes: a screen reader would say the closing of a menu
// that still had its focus.
export function leaveMenuMode(refocus) {
  menuMode = false;
  if (refocus) {
    focusWindow();
  }
  closeMenus();
}
function openMenu(index, focusFirstItem) {
  closeMenus();
  menuMode = true;
  byId(menus[index].menu).hidden = false;
  byId(menus[index].top).setAttribute('aria-expanded', 'true');
  const first = visibleItems(index)[0];
  (focusFirstItem && first ? first : byId(menus[index].top)).focus();
}
// A command runs from the event loop, after the menu has closed, as on the desktop.
function choose(id) {
  leaveMenuMode(true);
  setTimeout(commands[id], 0);
}
function topIndexOf(element) {
  return menus.findIndex((m) => m.top === element.id || byId(m.menu).contains(element));
}
function menuKey(event) {
  const index = topIndexOf(document.activeElement);
  if (index < 0) {
    return;
  }
  const onItem = document.activeElement.getAttribute('role') === 'menuitem' &&
    !menus.some((m) => m.top === document.activeElement.id);
  const step = (delta) => (index + delta + menus.length) % menus.length;
  event.preventDefault();
  switch (event.key) {
    case 'ArrowLeft':
    case 'ArrowRight': {
      const next = step(event.key === 'ArrowLeft' ? -1 : 1);
      if (openMenuIndex() >= 0) {
        openMenu(next, true);
      } else {
        byId(menus[next].top).focus();
      }
      break;
    }
    case 'ArrowDown':
    case 'ArrowUp':
      if (!onItem) {
        openMenu(index, true);
      } else {
        const list = visibleItems(index);
        const at = list.indexOf(document.activeElement);
        const delta = event.key === 'ArrowDown' ? 1 : -1;
        list[(at + delta + list.length) % list.length].focus();
      }
      break;
    case 'Enter':
    case ' ':
      if (onItem) {
        choose(document.activeElement.id);
      } else {
        openMenu(index, true);
      }
      break;
    case 'Escape':
      if (openMenuIndex() >= 0) {
        closeMenus();
        byId(menus[index].top).focus();
      } else {
        leaveMenuMode(true);
      }
      break;
    case 'F10':
    case 'Alt':
      leaveMenuMode(true);
      break;
    default:
      // No item has a shortcut or an accelerator: other keys reach nothing.
      break;
  }
}

export function wireMenuBar() {
  listen(byId(ids.menuBar), 'keydown', menuKey);
  listen(byId(ids.menuBar), 'focusout', (event) => {
    if (!byId(ids.menuBar).contains(event.relatedTarget) && menuMode) {
      leaveMenuMode(false);
    }
  });
  menus.forEach((m, index) => {
    listen(byId(m.top), 'click', () => {
      if (openMenuIndex() === index) {
        leaveMenuMode(true);
      } else {
        openMenu(index, false);
      }
    });
    for (const item of byId(m.menu).querySelectorAll('[role="menuitem"]')) {
      listen(item, 'click', () => choose(item.id));
    }
  });
}
