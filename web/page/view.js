// The page's view of the drill: it shows what the game's window (the module) tells it and hands
// the player's commands, keys and the countdown's ticks back. No rule of the game and no text of
// it lives here: every text arrives from the module, decoded there by the shell.
import { boxesOpen, openBox } from './box.js';
import { makeCountdown } from './countdown.js';
import { byId } from './elements.js';
import { ids, itemIds, labelIds } from './ids.js';
import { listeners } from './listeners.js';
import { leaveMenuMode } from './menuBar.js';
import { Module } from './runtime.js';
import { playerPresent } from './presence.js';
import { drawOpening, onRuntimeInitialized } from './startup.js';
import { sizeWindow } from './windowSize.js';

const sizedToText = new Set();

const startCountdown = makeCountdown(() => Module._web_tick());

// Exit: an installed app's window closes; a tab, which a page may not close, is left with
// nothing running and a page that says so and starts the drill again.
function endDrill(ended, again) {
  startCountdown(0);
  for (const [target, type, handler, options] of listeners.splice(0)) {
    target.removeEventListener(type, handler, options);
  }
  if (matchMedia('(display-mode: standalone)').matches) {
    window.close();
  }
  const page = document.createElement('main');
  page.className = 'ended';
  page.id = 'ended';
  const line = document.createElement('p');
  line.textContent = ended;
  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'again';
  button.textContent = again;
  button.addEventListener('click', () => location.reload(), { once: true });
  page.append(line, button);
  document.body.replaceChildren(page);
  button.focus();
}

const view = {
  showCaption(label, text) {
    const element = byId(labelIds[label]);
    if (element.dataset.shown !== undefined && element.textContent !== text &&
        !sizedToText.has(element)) {
      // The design size holds until the caption first changes; then the label fits its text.
      sizedToText.add(element);
      element.style.width = 'auto';
      element.style.height = 'auto';
    }
    element.dataset.shown = '';
    element.textContent = text;
  },
  showItem(item, shown) {
    byId(itemIds[item]).hidden = !shown;
  },
  startCountdown,
  announce(message) {
    byId(ids.announcer).textContent = message;
  },
  // A box leaves menu mode as it opens.
  openBox(text, title) {
    leaveMenuMode(false);
    return openBox(text, title);
  },
  boxesOpen,
  playerPresent,
  showPartText(id, text) {
    if (id === ids.window) {
      document.title = text;
      byId(ids.windowCaption).textContent = text;
    } else {
      byId(id).textContent = text;
    }
  },
  placePart(id, left, top, width, height, fontHeight, face) {
    const style = byId(id).style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    style.width = `${width}px`;
    style.height = `${height}px`;
    style.fontSize = `${fontHeight}px`;
    const family = `"${face}", "Mojipon Gothic"`;
    style.fontFamily = family;
    if (id !== labelIds[0]) {
      document.documentElement.style.setProperty('--window-face', `"${face}"`);
    }
  },
  sizeWindow,
  endDrill,
};

// The module's script, which runs after this one, takes its settings from the global `Module`.
window.Module = Object.assign(Module, { view, onRuntimeInitialized });
drawOpening(view);

// The site ships this script bundled with the modules it imports; the one list of element ids
// stays reachable from it, for a check of the built page against that list.
export { ids, itemIds, labelIds };
