#!/usr/bin/env python3
"""The page's figures in one engine (chromium, webkit or firefox), each beside a bare page in the
same engine where there is one to compare with (bench/bare_page: the same font, window, lines and
an input that changes one line on beforeinput), one "key value" line each, every key starting
web.ENGINE.: the gzip bytes of what the page loads, load to "？" painted, key to line painted,
a thousand games with the wasm memory, the JS heap and the document's nodes, and the minute's
ticks timed as the desktop's bench/minute_ticks times them.
Usage: web_page.py SITE_DIR [--engine ENGINE] [--no-minute] [--only PART,...] (WebKit needs a display of its own:
tests/support/with-display.sh --no-wm). The measuring scripts are injected by this benchmark, into
copies of the pages; the shipped page carries none."""
import argparse
import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, '..', 'tests', folder) for folder in ('web', 'support')]
from page_driver import NOTE_BEFORE_CALLS, Server, open_browser, wait_ready  # noqa: E402
from waiting import wait_for  # noqa: E402

# A frame is drawn as soon as the page has one, where the engine allows it: what is left is the
# page's and the engine's cost, not the display's refresh; Firefox's clock keeps its fractions of
# a millisecond. WebKitGTK has neither switch.
UNLIMITED_FRAMES = {
    'chromium': {'flags': ('--disable-gpu-vsync', '--disable-frame-rate-limit')},
    'firefox': {'prefs': {'layout.frame_rate': 0, 'privacy.reduceTimerPrecision': False}},
    'webkit': {},
}
KEY_GAP_SECONDS = 0.03
KEY_ROUNDS, KEYS_A_ROUND, KEYS_WARM_UP = 10, 100, 10
# An even number of loads, each round in the other order than the last: a load that follows the
# bare page's was slower by about 2 ms than one that follows the page's (Chromium), so that in a
# fixed order one page would be timed after the other every time.
LOADS = 40
MARKS = (0, 100, 1000)

# The first script of each copy: the time from the navigation's start to the frame after the
# window is drawn with "？" in its place and its font loaded (`shown`), and to the frame after the
# window is ready to play (`ready`). The page draws its window before its module has started and
# is ready once it has; the bare page is both at once.
READY = """
window.__bench = {};
const afterFrame = (time) => document.fonts.ready.then(() => requestAnimationFrame(() => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => { window.__bench[time] = performance.now(); };
  channel.port2.postMessage(null);
}));
let drawn = false;
const look = (records, observer) => {
  const form = document.getElementById('Form1');
  const letter = document.getElementById('Label1');
  if (!form || !letter || letter.textContent !== '？' || form.hidden) return;
  const ready = form.dataset.ready !== undefined;
  if (!drawn && (ready || form.dataset.drawn !== undefined)) {
    drawn = true;
    afterFrame('shown');
  }
  if (ready) {
    observer.disconnect();
    afterFrame('ready');
  }
};
const observer = new MutationObserver(look);
observer.observe(document, {subtree: true, childList: true, attributes: true});
// Deferred, this script runs once the document has been parsed: the window may be drawn by now.
look([], observer);
"""

# For each key: from the keydown's timestamp (`shown`, `painted`) and from the page's first sight
# of the keydown (`handled`) to the changed line in the document; `painted` is when the frame
# holding the change has been drawn (the task after its animation frame).
KEYS = """
window.__keys = {pending: null, seen: null, shown: [], handled: [], painted: []};
addEventListener('keydown', (event) => {
  window.__keys.pending = event.timeStamp;
  window.__keys.seen = performance.now();
}, true);
const afterFrame = (done) => requestAnimationFrame(() => {
  const channel = new MessageChannel();
  channel.port1.onmessage = done;
  channel.port2.postMessage(null);
});
for (const id of ['Label2', 'Label3']) {
  new MutationObserver(() => {
    const started = window.__keys.pending;
    if (started === null) return;
    window.__keys.pending = null;
    const now = performance.now();
    window.__keys.shown.push(now - started);
    window.__keys.handled.push(now - window.__keys.seen);
    afterFrame(() => window.__keys.painted.push(performance.now() - started));
  }).observe(document.getElementById(id), {childList: true, characterData: true, subtree: true});
}
"""

# As bench/minute_ticks on the desktop: the start is taken just before Start's handler runs, each
# tick when it reaches the game, before the game handles it. The box the 60th tick opens is timed
# on its own: from that tick to the box drawn.
TICKS = NOTE_BEFORE_CALLS + """
window.__ticks = {start: null, ticks: [], boxCalled: null, boxPainted: null};
// Start is the only command chosen here.
noteBefore('_web_command', () => { window.__ticks.start = performance.now(); });
noteBefore('_web_tick', () => { window.__ticks.ticks.push(performance.now()); });
const openBox = Module.view.openBox;
Module.view.openBox = (...args) => {
  window.__ticks.boxCalled = performance.now();
  const closed = openBox(...args);
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { window.__ticks.boxPainted = performance.now(); };
    channel.port2.postMessage(null);
  });
  return closed;
};
"""

# Games played through the page's own paths, as the desktop's soak plays them: Start, 15 texts
# typed (a third of them misses), 60 ticks and the summary box closed by its OK; every fourth game
# aborted at 30 s instead. Runs in the page; `window.__games` tells how far it is.
GAMES = """
const count = arguments[0];
const state = window.__games || (window.__games = {played: 0, done: false});
state.done = false;
const field = document.getElementById('typing');
const letter = () => document.getElementById('Label1').textContent;
const type = (text) => field.dispatchEvent(new InputEvent('beforeinput',
  {inputType: 'insertText', data: text, cancelable: true, bubbles: true}));
const settled = () => new Promise((resolve) => {
  const look = () => {
    const ok = document.querySelector('dialog[open] .boxOk');
    if (ok) ok.click();
    if (letter() === '？' && !document.querySelector('dialog')) resolve();
    else setTimeout(look, 0);
  };
  look();
});
// The page's commands by number, as its menu sends them.
const [START, ABORT] = [0, 1];
(async () => {
  for (let game = 0; game < count; game += 1) {
    state.played += 1;
    Module._web_command(START);
    for (let key = 0; key < 15; key += 1) type(key % 3 === 0 ? '1' : letter().toLowerCase());
    const aborted = state.played % 4 === 0;
    for (let tick = 0; tick < (aborted ? 30 : 60); tick += 1) Module._web_tick();
    if (aborted) Module._web_command(ABORT);
    await settled();
  }
  state.done = true;
})();
"""

MEMORY = """
return {wasm: (window.HEAP8 || Module.HEAP8).buffer.byteLength,
        nodes: document.getElementsByTagName('*').length};
"""


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Files sent to be fetched afresh at every load, as on a first visit, to a page isolated
    from other origins: WebKit's and Firefox's clocks then tell tens of microseconds, not whole
    milliseconds, and the page and the bare page are served alike."""

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()

    def log_message(self, *args):
        pass


class FreshServer:
    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def measured_copy(source, font_from, scratch, name):
    """A copy of a page with READY as its first script and no service worker, so that every
    load is a first visit's."""
    folder = os.path.join(scratch, name)
    shutil.copytree(source, folder, ignore=shutil.ignore_patterns('sw.js'))
    shutil.copy(os.path.join(font_from, 'gothic.woff2'), folder)
    with open(os.path.join(folder, 'bench-ready.js'), 'w', encoding='utf-8') as file:
        file.write(READY)
    page = os.path.join(folder, 'index.html')
    with open(page, encoding='utf-8') as file:
        html = file.read()
    anchor = '<meta charset="utf-8">\n'
    assert anchor in html
    # Deferred, it runs before the page's own scripts without holding the parser: a script that
    # blocks the parser after a Content-Security-Policy meta keeps Chromium from fetching ahead.
    html = html.replace(anchor, anchor + '<script src="bench-ready.js" defer></script>\n', 1)
    with open(page, 'w', encoding='utf-8') as file:
        file.write(html)
    return folder


class Bench:
    def __init__(self, engine, site):
        self.engine = engine
        self.site = site
        self.browser = open_browser(engine, **UNLIMITED_FRAMES[engine])

    def say(self, key, value):
        print(f'web.{self.engine}.{key} {value}', flush=True)

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def open(self, url):
        self.browser.get(url)
        wait_ready(self.browser)

    def loaded_bytes(self, server):
        self.open(server.url)
        self.browser.js_async('navigator.serviceWorker.ready.then(() => done())')
        loaded = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        paths = {'index.html', 'sw.js'} | {urllib.parse.urlparse(u).path.lstrip('/')
                                           for u in loaded}
        paths.discard('')
        total = 0
        for path in sorted(paths):
            with open(os.path.join(self.site, path), 'rb') as file:
                total += len(gzip.compress(file.read(), 9))
        self.say('files', len(paths))
        self.say('bytes_gzip', total)

    def load_to_ready(self, urls):
        times = {name: {'shown': [], 'ready': [], 'contentful': []} for name in urls}
        for round_ in range(LOADS):
            for name, url in (list(urls.items()) if round_ % 2 == 0
                              else list(urls.items())[::-1]):
                self.browser.get(url)
                got = wait_for(lambda: self.js('return window.__bench'), f'the {name} page ready',
                               accept=lambda bench: bool(bench and bench.get('ready')), poll=0.01)
                # The engine's own time of the first frame with text in it, as it presented the
                # frame: the page has none before its window with "？".
                got['contentful'] = self.js("const [p] = performance.getEntriesByName('first-contentful-paint');"
                                            "return p.startTime")
                for time in ('shown', 'ready', 'contentful'):
                    times[name][time].append(got[time])
        self.say('loads', LOADS)
        self.say('cross_origin_isolated', self.js('return crossOriginIsolated'))
        for name, found in times.items():
            for time, values in found.items():
                self.say(f'{name}.{time}_median_ms', f'{statistics.median(values):.1f}')
                self.say(f'{name}.{time}_min_max_ms', f'{min(values):.1f}/{max(values):.1f}')

    def press(self):
        if self.engine == 'chromium':
            # Through DevTools, the input pipeline with the least overhead of the driver's own.
            for kind in ('keyDown', 'keyUp'):
                self.browser.cdp('Input.dispatchKeyEvent', type=kind, key='1', code='Digit1',
                                 windowsVirtualKeyCode=49, **({'text': '1'} if kind == 'keyDown'
                                                              else {}))
        else:
            self.browser.key('1')

    def keys(self, urls):
        """Rounds of keys in the page and in the bare page in turns, one key at a time, faster
        than anyone types: each is timed alone, not behind the last."""
        found = {name: {'shown': [], 'handled': [], 'painted': []} for name in urls}
        for _ in range(KEY_ROUNDS):
            for name, url in urls.items():
                self.open(url)
                if name == 'page':
                    self.js("document.getElementById('K1').click();"
                            "document.getElementById('K2').click()")
                    wait_for(lambda: self.js(
                        "return document.getElementById('Label1').textContent") != '？',
                        'a game started', poll=0.01)
                # A few keys first, untimed: a page loaded afresh handles its first keys slower.
                for _ in range(KEYS_WARM_UP):
                    self.press()
                    time.sleep(KEY_GAP_SECONDS)
                self.js(KEYS)
                for _ in range(KEYS_A_ROUND):
                    self.press()
                    time.sleep(KEY_GAP_SECONDS)
                got = wait_for(lambda: self.js('return window.__keys'), 'the keys painted',
                               accept=lambda k: len(k['painted']) >= KEYS_A_ROUND, poll=0.05)
                for what in found[name]:
                    found[name][what] += got[what]
        for name, figures in found.items():
            self.say(f'{name}.keys', len(figures['painted']))
            for what, values in figures.items():
                self.say(f'{name}.key_{what}_median_p99_ms',
                         f'{statistics.median(values):.2f}/{percentile(values, 0.99):.2f}')
            self.say(f'{name}.key_painted_p99_ms', f'{percentile(figures["painted"], 0.99):.2f}')

    def heap(self):
        """The JS heap in use after a collection, where the engine tells it (Chromium's DevTools)."""
        if self.engine != 'chromium':
            return None
        self.browser.cdp('HeapProfiler.collectGarbage')
        return self.browser.cdp('Runtime.getHeapUsage')['usedSize']

    def dom_counters(self):
        """Every node the engine keeps, the detached ones too, and the listeners, where the
        engine tells them (Chromium's DevTools)."""
        if self.engine != 'chromium':
            return {'all_nodes': None, 'listeners': None}
        counters = self.browser.cdp('Memory.getDOMCounters')
        return {'all_nodes': counters['nodes'], 'listeners': counters['jsEventListeners']}

    def games(self, url):
        self.open(url)
        marks = {}
        for played in MARKS:
            if played:
                self.js(GAMES, played - max(marks, default=0))
                wait_for(lambda: self.js('return window.__games.done'), f'{played} games',
                         timeout=600, poll=0.2)
            # Past the box's OK focused 250 ms after it opened, which holds the last boxes.
            self.browser.js_async('setTimeout(done, 400)')
            marks[played] = dict(self.js(MEMORY), heap=self.heap(), **self.dom_counters())
        self.say('games.played', self.js('return window.__games.played'))
        self.say('games.marks', '/'.join(str(n) for n in MARKS))
        for what in ('wasm', 'nodes', 'heap', 'all_nodes', 'listeners'):
            values = [marks[n][what] for n in MARKS]
            shown = '/'.join('n/a' if v is None else str(v) for v in values)
            self.say(f'games.{what}', shown)

    def minute(self, url):
        """The page's second game: Start's handler takes a few milliseconds more the first time,
        before the countdown starts."""
        self.open(url)
        self.js("document.getElementById('K1').click(); document.getElementById('K2').click()")
        wait_for(lambda: self.js("return document.getElementById('K3').hidden") is False,
                 'a game started', poll=0.01)
        self.js("document.getElementById('K1').click(); document.getElementById('K3').click()")
        wait_for(lambda: self.js("return document.getElementById('Label1').textContent"),
                 'the game aborted', accept=lambda letter: letter == '？', poll=0.01)
        self.js(TICKS)
        self.js("document.getElementById('K1').click(); document.getElementById('K2').click()")
        # Not asked about it before its end: a script run by the driver takes the page's main
        # thread, and Firefox's took tens of milliseconds of it, holding ticks back.
        time.sleep(60)
        found = wait_for(lambda: self.js('return window.__ticks'), 'the minute',
                         accept=lambda t: t['boxPainted'] is not None, timeout=15, poll=0.2)
        errors = [t - (found['start'] + 1000 * (n + 1)) for n, t in enumerate(found['ticks'])]
        self.say('minute.ticks', len(errors))
        self.say('minute.first_error_ms', f'{errors[0]:.2f}')
        self.say('minute.last_error_ms', f'{errors[-1]:.2f}')
        self.say('minute.max_abs_error_ms', f'{max(abs(e) for e in errors):.2f}')
        self.say('minute.drift_ms', f'{errors[-1] - errors[0]:.2f}')
        self.say('minute.errors_ms', ' '.join(f'{e:.1f}' for e in errors))
        self.say('minute.box_opened_after_last_tick_ms',
                 f'{found["boxCalled"] - found["ticks"][-1]:.2f}')
        self.say('minute.box_painted_after_last_tick_ms',
                 f'{found["boxPainted"] - found["ticks"][-1]:.2f}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--engine', default='chromium', choices=('chromium', 'webkit', 'firefox'))
    parser.add_argument('--no-minute', action='store_true')
    parts = ('bytes', 'load', 'keys', 'games', 'minute')
    parser.add_argument('--only', type=lambda text: text.split(','), default=parts,
                        help=f'some of {",".join(parts)}, to measure one change quickly')
    options = parser.parse_args()
    site = os.path.abspath(options.site)
    scratch = tempfile.mkdtemp(prefix='web-bench-')
    copies = {'page': measured_copy(site, site, scratch, 'page'),
              'bare': measured_copy(os.path.join(HERE, 'bare_page'), site, scratch, 'bare')}
    server = Server(site)
    fresh = FreshServer(scratch)
    bench = Bench(options.engine, site)
    try:
        urls = {name: f'{fresh.url}{name}/' for name in copies}
        only = set(options.only) - ({'minute'} if options.no_minute else set())
        if 'bytes' in only:
            bench.loaded_bytes(server)
        if 'load' in only:
            bench.load_to_ready(urls)
        if 'keys' in only:
            bench.keys(urls)
        if 'games' in only:
            bench.games(urls['page'])
        if 'minute' in only:
            bench.minute(urls['page'])
    finally:
        bench.browser.quit()
        fresh.stop()
        server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
