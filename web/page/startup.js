// The page's start: the window drawn as the module will open it, the window made ready once the
// module has started, or, where it cannot start, the page saying so; and the service worker that
// keeps the page's files for offline use.
import { focusWindow } from './box.js';
import { byId } from './elements.js';
import { ids } from './ids.js';
import { listen } from './listeners.js';
import { wireMenuBar } from './menuBar.js';
import { opening } from './opening.js';
import { wirePresence } from './presence.js';
import { Module } from './runtime.js';
import { wireInput } from './typingField.js';
import { fitToViewport } from './windowSize.js';

// Until the window is ready, a failure means the page cannot start (its module did not arrive,
// or the runtime failed as it started, the browser's lack of WebAssembly among the causes): the
// window stays hidden and the page says so in the words its HTML holds, since the module that
// holds every other text is what has failed.
function cannotStart() {
  if (!('ready' in byId(ids.window).dataset)) {
    byId(ids.window).hidden = true;
    byId(ids.cannotStart).hidden = false;
  }
}
window.addEventListener('error', cannotStart);
window.addEventListener('unhandledrejection', cannotStart);
// The boxes are <dialog>s, which some browsers still in schools lack (Safari before 15.4).
const browserLacksDialogs = () => typeof HTMLDialogElement !== 'function';

// The runtime's script, the most the page runs, is asked for once the window's first frame is
// under way: run before it, it held that frame back (by 7 ms in WebKit). A page that draws no
// frame (hidden, or in a frame out of view) asks for it a moment later all the same.
const runtimeScript = 'mojipon.js';
const runtimeWithoutFrameMs = 100;
function loadRuntime() {
  let asked = false;
  const ask = () => {
    if (asked) {
      return;
    }
    asked = true;
    const script = document.createElement('script');
    script.src = runtimeScript;
    script.addEventListener('error', cannotStart);
    // Run, the script has filled the module's settings, unless it was something else (a
    // filter's page served in its place).
    script.addEventListener('load', () => {
      if (!('ccall' in Module)) {
        cannotStart();
      }
    });
    document.head.append(script);
  };
  requestAnimationFrame(ask);
  setTimeout(ask, runtimeWithoutFrameMs);
}

// The service worker keeps the page's files. Once this page has started and its font has
// arrived, it needs no file more, so a new build's worker that waits may take over: the next
// load is then the new build's.
function keepForOffline() {
  const letTakeOver = (worker) => worker.postMessage('take over');
  const whenInstalled = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed') {
      letTakeOver(worker);
    }
  });
  Promise.all([navigator.serviceWorker.register('sw.js'), document.fonts.ready])
    .then(([registration]) => {
      if (registration.waiting) {
        letTakeOver(registration.waiting);
      }
      if (registration.installing) {
        whenInstalled(registration.installing);
      }
      registration.addEventListener('updatefound', () => whenInstalled(registration.installing));
    });
}

// The window as the module opens it, from the build's record of that opening: drawn now, the
// first frame holds it while the module is still on its way. The module draws the same again.
export function drawOpening(view) {
  if (browserLacksDialogs()) {
    cannotStart();
    return;
  }
  for (const [method, ...args] of opening) {
    view[method](...args);
  }
  byId(ids.window).hidden = false;
  fitToViewport();
  // The focus comes with the window, as a screen reader is told of both at once: given a moment
  // later, Orca in WebKit was still reading the page that had appeared and never said the field.
  focusWindow();
  byId(ids.window).dataset.drawn = '';
  loadRuntime();
}

export function onRuntimeInitialized() {
  // Hidden, the window has been given up for the page's saying that it cannot start.
  if (byId(ids.window).hidden) {
    return;
  }
  Module._web_open();
  wireInput();
  wireMenuBar();
  wirePresence();
  listen(window, 'resize', fitToViewport);
  fitToViewport();
  focusWindow();
  byId(ids.window).dataset.ready = '';
  if ('serviceWorker' in navigator) {
    keepForOffline();
  }
}
