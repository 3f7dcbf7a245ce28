'use strict';
// The page's view of the drill: it shows what the game's window (the module) tells it and hands
// the player's commands, keys and the countdown's ticks back. No rule of the game and no text of
// it lives here: every text arrives from the module, decoded there by the shell.

var Module = (() => {
  const byId = (id) => document.getElementById(id);
  const labels = ['Label1', 'Label2', 'Label3', 'Label4'];
  const items = ['K2', 'K3'];
  const menus = [{ top: 'K1', menu: 'K1Menu' }, { top: 'M_Help', menu: 'M_HelpMenu' }];
  const commands = {
    K2: () => Module._web_start(),
    K3: () => Module._web_abort(),
    Exit1: () => Module._web_exit(),
    M_Ver: () => Module._web_about(),
  };
  const listeners = [];
  const listen = (target, type, handler, options) => {
    target.addEventListener(type, handler, options);
    listeners.push([target, type, handler, options]);
  };
  let menuMode = false;
  let altAlone = false;
  let mouseButtonHeld = false;
  const sizedToText = new Set();
  const typing = () => byId('typing');

  // Each tick is due a whole number of periods after the start, so that a late timer never moves
  // the next one. A timer that fires late (a hidden tab's are held back to once a second or once
  // a minute) delivers every tick owed by then, so that the game still ends a minute after Start.
  const countdown = { interval: 0, start: 0, delivered: 0, handle: 0, generation: 0 };
  function startCountdown(milliseconds) {
    clearTimeout(countdown.handle);
    countdown.generation += 1;
    countdown.interval = milliseconds;
    countdown.delivered = 0;
    if (milliseconds !== 0) {
      countdown.start = performance.now();
      scheduleTick();
    }
  }
  function scheduleTick() {
    const due = countdown.start + (countdown.delivered + 1) * countdown.interval;
    countdown.handle = setTimeout(deliverTicks, Math.max(0, due - performance.now()));
  }
  function deliverTicks() {
    const generation = countdown.generation;
    const owed = Math.floor((performance.now() - countdown.start) / countdown.interval);
    while (countdown.delivered < owed && generation === countdown.generation) {
      countdown.delivered += 1;
      Module._web_tick();
    }
    if (generation === countdown.generation) {
      scheduleTick();
    }
  }

  function boxesOpen() {
    return document.querySelectorAll('dialog[open]').length;
  }
  function focusWindow() {
    const open = document.querySelectorAll('dialog[open]');
    if (open.length > 0) {
      open[open.length - 1].querySelector('.boxOk').focus();
    } else {
      typing().focus();
    }
  }
  let boxCount = 0;
  const okFocusDelayMs = 250;
  function openBox(text, title) {
    leaveMenuMode(false);
    const box = byId('boxTemplate').content.firstElementChild.cloneNode(true);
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
    // Return is OK's before OK has the focus too, taken as a button takes it (its keypress).
    message.addEventListener('keypress', (event) => {
      if (event.key === 'Enter' && event.target === message) {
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
  function enterMenuMode(index) {
    if (boxesOpen() > 0) {
      return;
    }
    menuMode = true;
    byId(menus[index].top).focus();
  }
  // The focus leaves the menu before it closes: a screen reader would say the closing of a menu
  // that still had its focus.
  function leaveMenuMode(refocus) {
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

  // The text goes over as its UTF-16 code units; the module converts and judges it.
  function judge(text) {
    const buffer = Module._web_text_buffer(text.length);
    for (let i = 0; i < text.length; i += 1) {
      HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    }
    Module._web_type(buffer, text.length);
  }
  function windowKeyDown(event) {
    if (event.isComposing || event.keyCode === 229) {
      return;
    }
    const plain = !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.key === 'F10' && plain) {
      event.preventDefault();
      enterMenuMode(0);
      return;
    }
    if (event.key === 'Alt') {
      altAlone = !event.repeat;
      event.preventDefault();
      return;
    }
    altAlone = false;
    if (event.altKey || event.metaKey) {
      return;
    }
    const consumed = Module.ccall('web_keydown', 'number', ['string', 'number', 'number'],
      [event.key, event.ctrlKey ? 1 : 0, mouseButtonHeld ? 1 : 0]);
    if (consumed) {
      event.preventDefault();
    }
  }
  function showComposition(text) {
    const view = byId('composition');
    view.textContent = text;
    view.hidden = text === '';
  }

  function wireInput() {
    const field = typing();
    listen(field, 'keydown', windowKeyDown);
    listen(document, 'keydown', (event) => {
      if (event.key !== 'Alt') {
        altAlone = false;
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
    listen(byId('MainMenu1'), 'keydown', menuKey);
    listen(byId('MainMenu1'), 'focusout', (event) => {
      if (!byId('MainMenu1').contains(event.relatedTarget) && menuMode) {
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
    listen(byId('client'), 'pointerdown', (event) => {
      event.preventDefault();
      mouseButtonHeld = true;
      leaveMenuMode(true);
    });
    listen(window, 'pointerup', () => { mouseButtonHeld = false; });
    listen(window, 'pointercancel', () => { mouseButtonHeld = false; });
    listen(window, 'resize', fitToViewport);
    listen(window, 'focus', () => {
      if (!menuMode) {
        focusWindow();
      }
    });
  }

  // The window is scaled as a whole, by half steps, to about nine tenths of the viewport.
  function fitToViewport() {
    const fit = Math.min(innerWidth * 0.9 / 236, innerHeight * 0.9 / 101, 4);
    document.documentElement.style.setProperty('--scale', Math.max(1, Math.floor(fit * 2) / 2));
  }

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
      const element = byId(labels[label]);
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
      byId(items[item]).hidden = !shown;
    },
    startCountdown,
    announce(message) {
      byId('announcer').textContent = message;
    },
    openBox,
    boxesOpen,
    showPartText(id, text) {
      if (id === 'Form1') {
        document.title = text;
        byId('Form1Caption').textContent = text;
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
      if (id !== 'Label1') {
        document.documentElement.style.setProperty('--window-face', `"${face}"`);
      }
    },
    endDrill,
  };

  return {
    view,
    onRuntimeInitialized() {
      Module._web_open();
      wireInput();
      fitToViewport();
      focusWindow();
      byId('Form1').dataset.ready = '';
      if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js');
      }
    },
  };
})();
