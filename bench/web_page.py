#!/usr/bin/env python3
"""The page's figures in headless Chromium, one "key value" line each: the gzip bytes of what the
page loads, load to the window ready with "？" painted, key to line shown and painted (with the
frame rate held to the display's 60 Hz and with that limit off), and the minute's ticks timed as
the desktop's bench/minute_ticks times them. Usage: web_page.py SITE_DIR [--no-minute]
The measuring scripts are injected by this benchmark; the shipped page carries none."""
import gzip
import os
import statistics
import sys
import time
import urllib.parse

sys.path[:0] = [os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', folder)
                for folder in ('web', 'support')]
from page_driver import NOTE_BEFORE_CALLS, Server, chromium  # noqa: E402
from waiting import wait_for  # noqa: E402

# A frame is drawn as soon as the page has one: what is left is the page's and Chromium's cost.
UNLIMITED_FRAMES = ('--disable-gpu-vsync', '--disable-frame-rate-limit')
KEY_GAP_SECONDS = 0.03

READY = """
window.__bench = {};
new MutationObserver((records, observer) => {
  const form = document.getElementById('Form1');
  if (form && form.dataset.ready !== undefined &&
      document.getElementById('Label1').textContent === '？') {
    observer.disconnect();
    document.fonts.ready.then(() => requestAnimationFrame(() => {
      window.__bench.ready = performance.now();
    }));
  }
}).observe(document, {subtree: true, childList: true, attributes: true});
"""

# For each key: from the browser's timestamp of the input (`shown`, `painted`) and from the page's
# first sight of the keydown (`handled`) to the changed line in the document; `painted` is when
# the frame holding the change has been drawn (the task after its animation frame).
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
noteBefore('_web_start', () => { window.__ticks.start = performance.now(); });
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


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def wait_ready(driver):
    driver.get(driver.current_url)
    wait_for(lambda: driver.execute_script(
        "return document.getElementById('Form1').dataset.ready !== undefined"),
        'the page ready', poll=0.01)


def start_game(driver):
    driver.execute_script("document.getElementById('K1').click()")
    driver.execute_script("document.getElementById('K2').click()")


def loaded_bytes(driver, server, site):
    driver.get(server.url)
    driver.execute_async_script(
        'const done = arguments[0]; navigator.serviceWorker.ready.then(() => done())')
    loaded = driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    paths = {'index.html'} | {urllib.parse.urlparse(u).path.lstrip('/') for u in loaded}
    paths.discard('')
    total = 0
    for path in sorted(paths):
        with open(os.path.join(site, path), 'rb') as file:
            total += len(gzip.compress(file.read(), 9))
    print(f'web.files {len(paths)}')
    print(f'web.bytes_gzip {total}')


def load_to_ready(driver, server):
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
    script = driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': READY})
    ready = []
    for _ in range(21):
        driver.get(server.url)
        ready.append(wait_for(lambda: driver.execute_script('return window.__bench.ready'),
                              'the page ready', accept=lambda value: value is not None, poll=0.01))
    driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})
    print(f'web.ready_median_ms {statistics.median(ready):.1f}')
    print(f'web.ready_min_max_ms {min(ready):.1f}/{max(ready):.1f}')


def keys(driver, name):
    start_game(driver)
    time.sleep(0.2)
    driver.execute_script(KEYS)
    for _ in range(500):
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': 'keyDown', 'key': '1', 'code': 'Digit1', 'text': '1',
            'windowsVirtualKeyCode': 49})
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': 'keyUp', 'key': '1', 'code': 'Digit1', 'windowsVirtualKeyCode': 49})
        # One key at a time, faster than anyone types: each is timed alone, not behind the last.
        time.sleep(KEY_GAP_SECONDS)
    time.sleep(0.2)
    found = driver.execute_script('return window.__keys')
    print(f'web.{name}.keys {len(found["shown"])}')
    for what in ('handled', 'shown', 'painted'):
        print(f'web.{name}.key_{what}_median_p99_ms {statistics.median(found[what]):.2f}/'
              f'{percentile(found[what], 0.99):.2f}')
    driver.execute_script("document.getElementById('K1').click()")
    driver.execute_script("document.getElementById('K3').click()")


def minute(driver):
    time.sleep(0.1)
    driver.execute_script(TICKS)
    start_game(driver)
    time.sleep(61.5)
    found = driver.execute_script('return window.__ticks')
    errors = [t - (found['start'] + 1000 * (n + 1)) for n, t in enumerate(found['ticks'])]
    print(f'web.minute.ticks {len(errors)}')
    print(f'web.minute.first_error_ms {errors[0]:.2f}')
    print(f'web.minute.last_error_ms {errors[-1]:.2f}')
    print(f'web.minute.max_abs_error_ms {max(abs(e) for e in errors):.2f}')
    print(f'web.minute.drift_ms {errors[-1] - errors[0]:.2f}')
    print('web.minute.errors_ms ' + ' '.join(f'{e:.1f}' for e in errors))
    print(f'web.minute.box_opened_after_last_tick_ms {found["boxCalled"] - found["ticks"][-1]:.2f}')
    print(f'web.minute.box_painted_after_last_tick_ms {found["boxPainted"] - found["ticks"][-1]:.2f}')


def main():
    site = sys.argv[1]
    server = Server(site)
    try:
        driver = chromium()
        try:
            loaded_bytes(driver, server, site)
            load_to_ready(driver, server)
            wait_ready(driver)
            keys(driver, 'vsync')
        finally:
            driver.quit()
        driver = chromium(flags=UNLIMITED_FRAMES)
        try:
            driver.get(server.url)
            wait_ready(driver)
            keys(driver, 'unlimited')
            if '--no-minute' not in sys.argv:
                minute(driver)
        finally:
            driver.quit()
    finally:
        server.stop()


if __name__ == '__main__':
    main()
