"""A new build served where a page has the old one reaches it whole: the load after the change
still shows the old build while the new one's worker fills its cache from the server; once that
worker has taken over, the next load is the new build, every cached file the server's."""
import hashlib
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from page_driver import SITE, PageTest
from shown_texts import IDLE_LETTER

SOURCE = pathlib.Path(__file__).resolve().parents[2]
A_DAY = 24 * 60 * 60

# The build's name, the worker's cache and what that cache holds, each file's SHA-256.
CACHED = """
const hex = (buffer) => [...new Uint8Array(buffer)]
  .map((byte) => byte.toString(16).padStart(2, '0')).join('');
(async () => {
  const names = await caches.keys();
  const files = {};
  for (const name of names) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      files[new URL(request.url).pathname.slice(1) || './'] =
        hex(await crypto.subtle.digest('SHA-256', body));
    }
  }
  const registration = await navigator.serviceWorker.getRegistration();
  done({build: window.testBuild, caches: names, files,
        active: registration && registration.active ? registration.active.state : null,
        waiting: Boolean(registration && (registration.waiting || registration.installing))});
})();
"""


def build(folder, name, modified):
    """A copy of the built site whose view.js names it and whose worker is made anew for it, as a
    build with a changed script would be; its files last modified at `modified`."""
    shutil.copytree(SITE, folder)
    with open(folder / 'view.js', 'a', encoding='utf-8') as view:
        view.write(f"\nwindow.testBuild = '{name}';\n")
    subprocess.run(['/usr/bin/python3', SOURCE / 'web/tools/service_worker.py',
                    SOURCE / 'web/page/sw.js.in', folder], check=True)
    for path in folder.iterdir():
        os.utime(path, (modified, modified))


def served_files(folder):
    """What the server sends for each file the worker keeps."""
    files = {path.name: hashlib.sha256(path.read_bytes()).hexdigest()
             for path in folder.iterdir() if path.name != 'sw.js'}
    files['./'] = files['index.html']
    return files


def version_of(folder):
    text = (folder / 'sw.js').read_text(encoding='utf-8')
    return text.split("const version = '", 1)[1].split("'", 1)[0]


class NewBuild(PageTest):
    def setUp(self):
        work = pathlib.Path(tempfile.mkdtemp(prefix='mojipon-update-'))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        # The old build's files are a day old, so that the browser's HTTP cache, by its own
        # reckoning, may keep them for hours without asking the server again.
        self.served, self.new = work / 'site', work / 'new'
        build(self.served, 'old', time.time() - A_DAY)
        build(self.new, 'new', time.time())
        self.site = str(self.served)
        super().setUp()

    def cached(self):
        return self.browser.js_async(CACHED)

    def worker_keeping(self, version, worker):
        """What the cache holds once the worker of `version` is active, alone, its cache the only
        one (a cache is listed while the worker installing it is still filling it)."""
        def kept():
            seen = self.cached()
            alone = seen['active'] == 'activated' and not seen['waiting']
            return seen if alone and seen['caches'] == [version] else None
        return self.wait_until(kept, 20, f'{worker} to be active with its cache alone')

    def test_the_load_after_the_new_worker_takes_over_is_the_new_build_whole(self):
        kept = self.worker_keeping(version_of(self.served), "the old build's worker")
        self.assertEqual(kept['files'], served_files(self.served))

        # The new build replaces the old on the same server, as an upload does.
        self.served.rename(self.served.with_name('old'))
        self.new.rename(self.served)
        new_version = version_of(self.served)

        # The first load after the change is the old build, from the old worker, which has every
        # file the page needs: meanwhile the browser finds the new worker and installs it.
        self.load()
        self.assertEqual(self.js('return window.testBuild'), 'old')
        self.worker_keeping(new_version, "the new build's worker")
        self.note('the new worker took over after one load of the old build')

        self.load()
        self.assertEqual(self.js('return window.testBuild'), 'new')
        self.assertEqual(self.line('Label1'), IDLE_LETTER)
        letter = self.start()
        self.type_text(letter.lower())
        self.wait_until(lambda: self.count('Label2') == 1, what='the hit counted')
        cached = self.cached()
        self.assertEqual(cached['caches'], [new_version])
        self.assertEqual(cached['files'], served_files(self.served))


if __name__ == '__main__':
    unittest.main()
