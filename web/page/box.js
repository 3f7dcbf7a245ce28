// The boxes: <dialog>s made from the page's template, the topmost holding the focus and all
// below it inert. They are shown as plain dialogs with the window made inert by hand, not as
// modal ones: Firefox tells a modal dialog's leaving the top layer before the focus moving back,
// and Orca then takes the field back unsaid and stays in browse mode.
import { byId, typing } from './elements.js';
import { ids } from './ids.js';

// A closing box still holds the program's keys until it has gone.
export function boxesOpen() {
  return document.querySelectorAll('dialog[open]').length;
}
const openBoxes = () => document.querySelectorAll('dialog[open]:not(.closing)');
function makeBelowInert() {
  const open = [...openBoxes()];
  byId(ids.window).inert = open.length > 0;
  open.forEach((box, index) => {
    box.inert = index < open.length - 1;
  });
}
export function focusWindow() {
  const open = openBoxes();
  if (open.length > 0) {
    open[open.length - 1].querySelector('.boxOk').focus();
  } else {
    typing().focus();
  }
}
let boxCount = 0;
const okFocusDelayMs = 250;
const boxGoneDelayMs = 100;
// Resolves once the player has closed the box.
export function openBox(text, title) {
  const box = byId(ids.boxTemplate).content.firstElementChild.cloneNode(true);
  boxCount += 1;
  const titleId = `boxTitle${boxCount}`;
  box.querySelector('.boxTitle').id = titleId;
  box.querySelector('.boxTitle').textContent = title;
  box.querySelector('.boxText').textContent = text;
  // The <dialog> is an application of its own, so that a screen reader takes the moves of
  // the focus into it (from a field the box has just made inert) as moves inside a program and
  // keeps its keys going to the box. The message is named by its title and its text: WebKitGTK
  // reads a dialog's name and buttons and nothing else of it, and Chromium and Firefox read the
  // name with the text once. Described by the text too, it would be read twice, and marked as
  // an alert dialog, once more as it appears.
  const message = box.querySelector('.boxMessage');
  const textId = `boxText${boxCount}`;
  box.querySelector('.boxText').id = textId;
  message.setAttribute('aria-labelledby', `${titleId} ${textId}`);
  let closed;
  const closing = new Promise((resolve) => {
    closed = resolve;
  });
  // The focus leaves the box, and the box goes a moment later: Firefox tells a change of the
  // page before a move of the focus made with it, and Orca, told first that the box holding its
  // focus has gone, moves its own focus to the field unsaid and says nothing of the focus coming
  // back. What the program shows next waits too: Firefox rebuilds the window it has just made
  // live again, and a change made with that is not told.
  const close = () => {
    if (box.classList.contains('closing')) {
      return;
    }
    box.classList.add('closing');
    makeBelowInert();
    focusWindow();
    setTimeout(() => {
      box.remove();
      // Again, where the engine had not let the focus into a box that was inert a moment before.
      focusWindow();
      closed();
    }, boxGoneDelayMs);
  };
  box.querySelector('.boxOk').addEventListener('click', close);
  // Return is OK's wherever the focus is in the box, before OK has it too, taken as a button
  // takes it (its keypress); a button's own activation by Return is not in every engine's
  // automation.
  message.addEventListener('keypress', (event) => {
    if (event.key === 'Enter') {
      close();
    }
  });
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
  });
  document.body.append(box);
  box.show();
  makeBelowInert();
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
  return closing;
}
