// Run in the page by the page driver (never shipped). recordFieldEvents() keeps every event the
// typing field is given, taken on the way down, before the page's own listeners act on them (the
// page empties the field at a commit), whether the engine marks it trusted or not: Chromium
// gives an input method's compositionend untrusted. takeFieldEvents() hands them over.
// replayFieldEvents(rows) sends each row of a table of event sequences to the field as synthetic
// events, after hits (text typed as a keyboard types it) until the letter on show is none of the
// row's `avoid`, and gives back the page's lines before and after the row and what the field
// then holds.
window.recordFieldEvents = () => {
  if (window.fieldEvents) {
    return;
  }
  window.fieldEvents = [];
  for (const type of ['keydown', 'keyup', 'beforeinput', 'input', 'compositionstart',
    'compositionupdate', 'compositionend']) {
    window.addEventListener(type, (event) => {
      if (event.target.id === 'typing') {
        window.fieldEvents.push({
          type, key: event.key, keyCode: event.keyCode, isComposing: event.isComposing,
          inputType: event.inputType, data: event.data, value: event.target.value,
          isTrusted: event.isTrusted,
        });
      }
    }, true);
  }
};
window.takeFieldEvents = () => window.fieldEvents.splice(0);

window.replayFieldEvents = (rows) => {
  const text = (id) => document.getElementById(id).textContent;
  const lines = () => ['Label1', 'Label2', 'Label3', 'Label4'].map(text);
  const makers = {
    keydown: KeyboardEvent, keyup: KeyboardEvent, beforeinput: InputEvent, input: InputEvent,
    compositionstart: CompositionEvent, compositionupdate: CompositionEvent,
    compositionend: CompositionEvent,
  };
  const field = document.getElementById('typing');
  function dispatch(recorded) {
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
  return rows.map((row) => {
    field.focus();
    while ((row.avoid || '').includes(text('Label1'))) {
      dispatch({ type: 'beforeinput', inputType: 'insertText', data: text('Label1').toLowerCase() });
    }
    const before = lines();
    row.events.forEach(dispatch);
    return { before, after: lines(), field: field.value };
  });
};
