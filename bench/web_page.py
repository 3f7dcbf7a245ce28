#!/usr/bin/env python3
"""The page's figures in headless Chromium, one "key value" line each: the gzip bytes of what the
page loads, load to the window ready with "？" painted, key to line shown and painted, and the
largest error of a minute's ticks. Usage: web_page.py SITE_DIR [--no-minute]
The measuring scripts are injected by this benchmark; the shipped page carries none."""
import gzip
import os
import statistics
import sys
import time
import urllib.parse

sys.path[:0] = [os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', folder)
                for folder in ('web', 'support')]
from page_support import Server, chromium  # noqa: E402
from waiting import wait_for  # noqa: E402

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

KEYS = """
window.__keys = {pending: null, shown: [], painted: []};
addEventListener('keydown', (event) => { window.__keys.pending = event.timeStamp; }, true);
for (const id of ['Label2', 'Label3']) {
  new MutationObserver(() => {
    const started = window.__keys.pending;
    if (started === null) return;
    window.__keys.pending = null;
    window.__keys.shown.push(performance.now() - started);
    requestAnimationFrame(() => window.__keys.painted.push(performance.now() - started));
  }).observe(document.getElementById(id), {childList: true, characterData: true, subtree: true});
}
"""

TICKS = """
window.__ticks = [];
new MutationObserver(() => window.__ticks.push(performance.now()))
  .observe(document.getElementById('Label4'), {childList: true, characterData: true, subtree: true});
"""


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def main():
    site = sys.argv[1]
    minute = '--no-minute' not in sys.argv
    server = Server(site)
    driver = chromium()
    try:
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

        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': READY})
        ready = []
        for _ in range(21):
            driver.get(server.url)
            ready.append(wait_for(lambda: driver.execute_script('return window.__bench.ready'),
                                  'the page ready', accept=lambda value: value is not None, poll=0.01))
        print(f'web.ready_median_ms {statistics.median(ready):.1f}')
        print(f'web.ready_min_max_ms {min(ready):.1f}/{max(ready):.1f}')

        driver.execute_script("document.getElementById('K1').click()")
        driver.execute_script("document.getElementById('K2').click()")
        time.sleep(0.2)
        driver.execute_script(KEYS)
        for _ in range(500):
            driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': 'keyDown', 'key': '1', 'code': 'Digit1', 'text': '1',
                'windowsVirtualKeyCode': 49})
            driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': 'keyUp', 'key': '1', 'code': 'Digit1', 'windowsVirtualKeyCode': 49})
        time.sleep(0.2)
        keys = driver.execute_script('return window.__keys')
        print(f'web.keys {len(keys["shown"])}')
        print(f'web.key_shown_median_p99_ms {statistics.median(keys["shown"]):.2f}/'
              f'{percentile(keys["shown"], 0.99):.2f}')
        print(f'web.key_painted_median_p99_ms {statistics.median(keys["painted"]):.2f}/'
              f'{percentile(keys["painted"], 0.99):.2f}')

        if minute:
            driver.execute_script("document.getElementById('K1').click()")
            driver.execute_script("document.getElementById('K3').click()")
            time.sleep(0.1)
            driver.execute_script(TICKS)
            driver.execute_script("document.getElementById('K1').click()")
            driver.execute_script("document.getElementById('K2').click()")
            time.sleep(61.5)
            times = driver.execute_script('return window.__ticks')
            start, ticks = times[0], times[1:61]
            errors = [t - (start + 1000 * (n + 1)) for n, t in enumerate(ticks)]
            print(f'web.minute_ticks {len(ticks)}')
            print(f'web.minute_max_abs_error_ms {max(abs(e) for e in errors):.2f}')
            # The last tick's line is seen only after the summary box has opened and been laid
            # out in the same task, so the observer reads it late; the ticks before it show the
            # countdown itself.
            print(f'web.minute_max_abs_error_before_last_ms {max(abs(e) for e in errors[:-1]):.2f}')
            print(f'web.minute_first_last_error_ms {errors[0]:.2f}/{errors[-1]:.2f}')
    finally:
        driver.quit()
        server.stop()


if __name__ == '__main__':
    main()
