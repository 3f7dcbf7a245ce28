// Whether the player is at the page, for what a screen reader is told: away while the page is
// hidden (another tab, a minimised window), where a message would be lost, and back when it shows
// again. Not the document's focus, which a page shown in a window of no focus lacks too.
import { listen } from './listeners.js';
import { Module } from './runtime.js';

export const playerPresent = () => document.visibilityState === 'visible';

export function wirePresence() {
  listen(document, 'visibilitychange', () => {
    if (playerPresent()) {
      Module._web_player_back();
    }
  });
}
