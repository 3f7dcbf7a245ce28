// The boxes: modal <dialog>s made from the page's template, the topmost holding the focus.
import { byId, typing } from './elements.js';
import { ids } from './ids.js';

export function boxesOpen() {
  return document.querySelectorAll('dialog[open]').length;
}
export function focusWindow() {
  const open = document.querySelectorAll('dialog[open]');
  if (open.length > 0) {
    open[open.length - 1].querySelector('.boxOk').focus();
  } else {
    typing().focus();
  }
}
let boxCount = 0;
const okFocusDelayMs = 250;
// Resolves once the player has closed the box.
export function openBox(text, title) {
  const box = byId(ids.boxTemplate).content.firstElementChild.cloneNode(true);
  boxCount += 1;
  const titleId = `boxTitle${boxCount}`;
  box.querySelector('.boxTitle').id = titleId;
  box.querySelector('.boxTitle').textContent = title;
  box.querySelector('.boxText').textContent = text;
  // The modal <dialog> is an application of its own, so that a screen reader takes the moves of
  // the focus into it (from a field the box has just made inert) as moves inside a program and
  // keeps its keys going to the box. The message is named by its title and its text: WebKitGTK
  // reads a dialog's name and buttons and nothing else of it, and Chromium and Firefox read the
  // name with the text once. Described by the text too, it would be read twice, and marked as
  // an alert dialog, once more as it appears.
  const message = box.querySelector('.boxMessage');
  const textId = `boxText${boxCount}`;
  box.querySelector('.boxText').id = textId;
  message.setAttribute('aria-labelledby', `${titleId} ${textId}`);
  box.querySelector('.boxOk').addEventListener('click', () => box.close());
  // Return is OK's wherever the focus is in the box, before OK has it too, taken as a button
  // takes it (its keypress); a button's own activation by Return is not in every engine's
  // automation.
  message.addEventListener('keypress', (event) => {
    if (event.key === 'Enter') {
      box.close();
    }
  });
  document.body.append(box);
  box.showModal();
  // The message takes the focus first, and OK a moment later: a screen reader whose focus was
  // on the typing field, which the box has just made inert, reads the message as the new focus,
  // then OK. Orca skips a focus event that a newer one has overtaken in its queue, so OK's waits
  // until the message's has been taken.
  message.focus();
  setTimeout(() => {
    if (box.open) {
      box.querySelector('.boxOk').focus();
    }
  }, okFocusDelayMs);
  return new Promise((resolve) => {
    box.addEventListener('close', () => {
      box.remove();
      focusWindow();
      resolve();
    }, { once: true });
  });
}
