// The typing field's input: what the browser commits is judged by the module, a composition is
// shown until it is committed, and the control keys and Alt go by the module's key rule.
import { boxesOpen, focusWindow } from './box.js';
import { byId, typing } from './elements.js';
import { ids } from './ids.js';
import { listen } from './listeners.js';
import { enterMenuMode, leaveMenuMode, menuMode } from './menuBar.js';
import { Module } from './runtime.js';

let altAlone = false;
let mouseButtonHeld = false;

// The text goes over as its UTF-16 code units, low byte first, a lone surrogate too; the
// module converts and judges it.
function judge(text) {
  const units = new DataView(new ArrayBuffer(text.length * 2));
  for (let i = 0; i < text.length; i += 1) {
    units.setUint16(i * 2, text.charCodeAt(i), true);
  }
  Module.ccall('web_type', null, ['array', 'number'], [new Uint8Array(units.buffer), text.length]);
}
function windowKeyDown(event) {
  if (event.isComposing || event.keyCode === 229) {
    return;
  }
  // The system's and the browser's own shortcuts go by Meta; none of them is the drill's.
  if (event.metaKey && event.key !== 'Alt') {
    altAlone = false;
    return;
  }
  // What the key does is the module's rule: bit 1 keeps the browser's own action, 2 enters
  // menu mode now, 4 once the key is released alone.
  const modifiers = (event.altKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.shiftKey ? 4 : 0);
  const outcome = Module.ccall('web_keydown', 'number', ['string', 'number', 'number'],
    [event.key, modifiers, mouseButtonHeld ? 1 : 0]);
  altAlone = (outcome & 4) !== 0 && !event.repeat;
  if (outcome & 1) {
    event.preventDefault();
  }
  if (outcome & 2) {
    enterMenuMode(0);
  }
}
function showComposition(text) {
  const view = byId(ids.composition);
  view.textContent = text;
  view.hidden = text === '';
}

export function wireInput() {
  const field = typing();
  // Typed before the module had started, at idle, where the game judges nothing.
  field.value = '';
  listen(field, 'keydown', windowKeyDown);
  listen(document, 'keydown', (event) => {
    if (event.key !== 'Alt') {
      altAlone = false;
    }
    // A box holds the program's keys: the browser's own menu bar would take the focus from it,
    // and the Return that follows would never reach the box.
    if (boxesOpen() > 0 && (event.key === 'F10' || event.key === 'Alt')) {
      event.preventDefault();
    }
  }, true);
  listen(document, 'keyup', (event) => {
    if (event.key === 'Alt' && altAlone) {
      altAlone = false;
      // Firefox shows its own menu bar on an Alt released alone unless the page takes the keyup.
      event.preventDefault();
      if (menuMode) {
        leaveMenuMode(true);
      } else if (document.activeElement === field) {
        enterMenuMode(0);
      }
    }
  });
  listen(field, 'beforeinput', (event) => {
    if (event.isComposing || event.inputType === 'insertCompositionText') {
      return;
    }
    event.preventDefault();
    if (event.inputType === 'insertText' && event.data) {
      judge(event.data);
    }
  });
  // Text that reached the field with no beforeinput (an editor command, as some soft keyboards,
  // dictation and Firefox's "send a character" insert it) is judged from what it added, and the
  // field, which never keeps text, is emptied. A composition's own input is the composition's.
  listen(field, 'input', (event) => {
    if (event.isComposing || /Composition/.test(event.inputType || '')) {
      return;
    }
    const added = field.value;
    field.value = '';
    if (added) {
      judge(added);
    }
  });
  listen(field, 'compositionstart', () => showComposition(''));
  listen(field, 'compositionupdate', (event) => showComposition(event.data || ''));
  listen(field, 'compositionend', (event) => {
    showComposition('');
    field.value = '';
    if (event.data) {
      judge(event.data);
    }
  });
  listen(byId(ids.client), 'pointerdown', (event) => {
    event.preventDefault();
    mouseButtonHeld = true;
    leaveMenuMode(true);
  });
  listen(window, 'pointerup', () => { mouseButtonHeld = false; });
  listen(window, 'pointercancel', () => { mouseButtonHeld = false; });
  listen(window, 'focus', () => {
    if (!menuMode) {
      focusWindow();
    }
  });
}
