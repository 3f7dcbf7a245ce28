"""Where the page cannot start, it says so in its own words and its window does not pretend to be
ready; to a browser with scripts off, its HTML says what it needs."""
import html.parser
import os
import pathlib
import shutil
import tempfile
import unittest

from page_driver import ARTIFACTS, SITE, Server, engine_named, open_browser, wait_until
from site_folder import VIEW_SCRIPT

CANNOT_START = 'モジポンを起動できません。\nページのファイルを読み込めなかったか、このブラウザーでは動きません。'
NEEDS_SCRIPTS = 'モジポンを使うには、JavaScriptを有効にしてください。'
# What a school's filter sends in place of a file it blocks.
FILTER_PAGE = b'<!DOCTYPE html><html><body>This file type is blocked.</body></html>'

# Makes the module's first call trap, as a runtime failing while it starts does.
TRAP_AT_OPEN = """
Object.defineProperty(Module, '_web_open', {
  set() {},
  get() { return () => { throw new WebAssembly.RuntimeError('unreachable'); }; },
});
"""


def remove(name):
    return lambda site: (site / name).unlink()


def replace_with_filter_page(name):
    return lambda site: (site / name).write_bytes(FILTER_PAGE)


def script_around_view(text, before):
    """A script of the test's own, run just before or just after view.js (a file, as the page's
    Content-Security-Policy allows no inline script)."""
    def change(site):
        (site / 'test-change.js').write_text(text)
        page = (site / 'index.html').read_text()
        added = '<script src="test-change.js" defer></script>'
        assert VIEW_SCRIPT in page
        (site / 'index.html').write_text(
            page.replace(VIEW_SCRIPT, added + VIEW_SCRIPT if before else VIEW_SCRIPT + added))
    return change


# Each way the page can fail to start, done to a copy of the built site.
FAILURES = {
    'without mojipon.js': remove('mojipon.js'),
    'without mojipon.wasm': remove('mojipon.wasm'),
    'mojipon.wasm blocked by a filter': replace_with_filter_page('mojipon.wasm'),
    'mojipon.js blocked by a filter': replace_with_filter_page('mojipon.js'),
    'a browser without WebAssembly': script_around_view('delete window.WebAssembly;', True),
    'a browser without <dialog>': script_around_view('delete window.HTMLDialogElement;', True),
    'the runtime failing as it starts': script_around_view(TRAP_AT_OPEN, False),
}

SHOWN = """
const shown = (element) => element.getClientRects().length > 0;
const message = document.getElementById('cannotStart');
const window_ = document.getElementById('Form1');
return {message: shown(message) ? message.innerText : null, window: shown(window_),
        ready: 'ready' in window_.dataset};
"""


class CannotStart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = open_browser()
        cls.addClassCleanup(cls.browser.quit)

    def served(self, change):
        """A copy of the site with `change` done to it, served, and the page loaded until it has
        either said it cannot start or made its window ready."""
        folder = pathlib.Path(tempfile.mkdtemp(prefix='mojipon-site-'))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        site = folder / 'site'
        shutil.copytree(SITE, site)
        if change:
            change(site)
        server = Server(str(site))
        self.addCleanup(server.stop)
        self.browser.get(server.url)
        wait_until(lambda: (lambda seen: seen['message'] or seen['ready'])(self.browser.js(SHOWN)),
                   'the page to start or to say it cannot')
        return self.browser.js(SHOWN)

    def test_each_failure_to_start_is_said_and_the_window_taken_away(self):
        for case, change in FAILURES.items():
            with self.subTest(case):
                self.assertEqual(self.served(change),
                                 {'message': CANNOT_START, 'window': False, 'ready': False})
        if ARTIFACTS:
            # The last case's message in a frame drawn since, not the window drawn before it.
            self.browser.js_async('requestAnimationFrame(() => requestAnimationFrame(() => done()))')
            os.makedirs(ARTIFACTS, exist_ok=True)
            self.browser.screenshot(
                os.path.join(ARTIFACTS, f'web-cannot-start-{self.browser.engine}.png'))

    def test_an_intact_copy_starts_and_says_nothing_of_a_failure(self):
        self.assertEqual(self.served(None), {'message': None, 'window': True, 'ready': True})


class PageHtml(html.parser.HTMLParser):
    """The built index.html's <noscript> text, its scripts and its Content-Security-Policy."""

    def __init__(self, text):
        super().__init__()
        self.noscript, self.scripts, self.policy = None, [], None
        self.in_noscript = False
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'noscript':
            self.in_noscript, self.noscript = True, ''
        elif tag == 'script':
            self.scripts.append(attrs.get('src'))
        elif tag == 'meta' and attrs.get('http-equiv') == 'Content-Security-Policy':
            self.policy = attrs['content']

    def handle_endtag(self, tag):
        if tag == 'noscript':
            self.in_noscript = False

    def handle_data(self, data):
        if self.in_noscript:
            self.noscript += data


# How each engine is told to run no script of the page (Chromium's, through its DevTools, below);
# the driver's own scripts still run, to read what is shown.
SCRIPTS_OFF = {
    'webkit': {'flags': ('--enable-javascript=false',)},
    'firefox': {'prefs': {'javascript.enabled': False}},
}

# The line shown, the window and the failure's message not, and the page's scripts not run.
SHOWN_WITHOUT_SCRIPTS = """
const shown = (element) => element.getClientRects().length > 0;
const line = document.querySelector('noscript p');
return {line: line && shown(line) ? line.textContent : null,
        window: shown(document.getElementById('Form1')),
        message: shown(document.getElementById('cannotStart')), module: typeof Module};
"""


class WithoutScripts(unittest.TestCase):
    def test_the_html_asks_for_scripts_and_runs_none_inline(self):
        page = PageHtml(pathlib.Path(SITE, 'index.html').read_text(encoding='utf-8'))
        self.assertEqual(page.noscript.strip(), NEEDS_SCRIPTS)
        self.assertTrue(page.scripts and all(page.scripts), page.scripts)
        self.assertIn("script-src 'self' 'wasm-unsafe-eval';", page.policy)
        self.assertNotIn('unsafe-inline', page.policy)

    def test_a_browser_with_scripts_off_shows_the_line_and_no_window(self):
        engine = engine_named()
        server = Server()
        self.addCleanup(server.stop)
        browser = open_browser(**SCRIPTS_OFF.get(engine, {}))
        self.addCleanup(browser.quit)
        if engine == 'chromium':
            browser.cdp('Emulation.setScriptExecutionDisabled', value=True)
        browser.get(server.url)
        self.assertEqual(browser.js(SHOWN_WITHOUT_SCRIPTS),
                         {'line': NEEDS_SCRIPTS, 'window': False, 'message': False,
                          'module': 'undefined'})
        if ARTIFACTS:
            wait_until(lambda: browser.js('return document.fonts.status') == 'loaded',
                       'the font of the line')
            os.makedirs(ARTIFACTS, exist_ok=True)
            browser.screenshot(os.path.join(ARTIFACTS, f'web-no-scripts-{engine}.png'))

if __name__ == '__main__':
    unittest.main()
