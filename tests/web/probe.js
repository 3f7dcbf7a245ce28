'use strict';
// Loaded before the page's own scripts in a test's copy of the site (never shipped): it reports
// what the page shows, and the events the typing field is given, to the test's server, and does
// what the server asks back. Same origin, so the page's Content-Security-Policy lets it talk.
(() => {
  const fieldEvents = ['keydown', 'keyup', 'beforeinput', 'input', 'compositionstart',
    'compositionupdate', 'compositionend'];
  const events = [];
  // Taken on the way down, before the page's own listeners act on them (the page empties the
  // field at a commit).
  for (const type of fieldEvents) {
    window.addEventListener(type, (event) => {
      if (event.target.id === 'typing' && event.isTrusted) {
        events.push({
          type, key: event.key, keyCode: event.keyCode, isComposing: event.isComposing,
          inputType: event.inputType, data: event.data, value: event.target.value,
        });
      }
    }, true);
  }
  const text = (id) => document.getElementById(id).textContent;
  function rect(id) {
    const r = document.getElementById(id).getBoundingClientRect();
    const d = window.devicePixelRatio;
    return [r.left * d, r.top * d, r.width * d, r.height * d].map(Math.round);
  }
  function state() {
    // Each load of the page has a time origin of its own.
    const load = performance.timeOrigin;
    if (!document.querySelector('#Form1[data-ready]')) {
      return { load, ready: false };
    }
    return {
      load,
      ready: true,
      lines: ['Label1', 'Label2', 'Label3', 'Label4'].map(text),
      composition: document.getElementById('composition').hidden ? '' : text('composition'),
      boxes: [...document.querySelectorAll('dialog[open]')].map((box) => [
        box.querySelector('.boxTitle').textContent, box.querySelector('.boxText').textContent]),
      focus: document.hasFocus() ? document.activeElement.id : '',
      // Where the viewport's top left corner is on the screen, in screen pixels.
      viewport: [window.mozInnerScreenX ?? window.screenX + (window.outerWidth - window.innerWidth) / 2,
        window.mozInnerScreenY ?? window.screenY + window.outerHeight - window.innerHeight]
        .map((v) => Math.round(v * window.devicePixelRatio)),
      rects: Object.fromEntries(['composition', 'Label1', 'client'].map((id) => [id, rect(id)])),
    };
  }
  const lines = () => ['Label1', 'Label2', 'Label3', 'Label4'].map(text);
  const makers = {
    keydown: KeyboardEvent, keyup: KeyboardEvent, beforeinput: InputEvent, input: InputEvent,
    compositionstart: CompositionEvent, compositionupdate: CompositionEvent, compositionend: CompositionEvent,
  };
  function dispatch(field, recorded) {
    const event = new makers[recorded.type](recorded.type, {
      ...recorded, bubbles: true, cancelable: recorded.type !== 'input', composed: true,
    });
    // keyCode is a legacy field that not every engine takes from the event's options.
    Object.defineProperty(event, 'keyCode', { value: recorded.keyCode || 0 });
    // What the engine had put in the field when it sent the event.
    if (typeof recorded.value === 'string') {
      field.value = recorded.value;
    }
    field.dispatchEvent(event);
  }
  // Each row of a table of event sequences sent as synthetic events to the typing field, after
  // hits (text typed as a keyboard types it) until the letter on show is none of the row's
  // `avoid`; the page's lines before and after the row go back, and what the field then holds.
  function replay(rows) {
    const field = document.getElementById('typing');
    return rows.map((row) => {
      field.focus();
      while ((row.avoid || '').includes(text('Label1'))) {
        dispatch(field, { type: 'beforeinput', inputType: 'insertText', data: text('Label1').toLowerCase() });
      }
      const before = lines();
      row.events.forEach((recorded) => dispatch(field, recorded));
      return { before, after: lines(), field: field.value };
    });
  }
  async function report() {
    try {
      const reply = await fetch('probe', {
        method: 'POST', body: JSON.stringify({ state: state(), events: events.splice(0) }),
      });
      if (reply.status === 200) {
        const command = await reply.json();
        if (command.name === 'reload') {
          window.location.reload();
          return;
        }
        if (command.name === 'click') {
          command.ids.forEach((id) => document.getElementById(id).click());
        }
        if (command.name === 'replay') {
          await fetch('probe', { method: 'POST', body: JSON.stringify({ replayed: replay(command.rows) }) });
        }
      }
    } catch (error) {
      // The page is going away (a reload); the next page's probe reports.
    }
    setTimeout(report, 40);
  }
  report();
})();
