"""The one driver of the page's tests, over three engines: the built site served on 127.0.0.1 by a
server of the test's own, and a browser on it. Chromium goes through chromedriver (with its
DevTools for what only they can do), WebKitGTK through WebKitWebDriver and MiniBrowser on the
display the test runs on, Firefox ESR over WebDriver BiDi through firefox_bridge.js. The engine
comes from MOJIPON_WEB_ENGINE (chromium, webkit or firefox) unless one is named."""
import atexit
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from shown_texts import IDLE_LETTER  # noqa: E402
from waiting import wait_for as _wait_for  # noqa: E402

SITE = os.environ.get('MOJIPON_WEB_SITE', '')
ARTIFACTS = os.environ.get('MOJIPON_ARTIFACTS', '')
ENGINES = ('chromium', 'webkit', 'firefox')
HERE = os.path.dirname(os.path.abspath(__file__))
LABELS = ('Label1', 'Label2', 'Label3', 'Label4')
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# Runs `note` before each call of one of the module's exports. An export replaces itself on its
# first call, so a plain wrapper would be dropped after one call; this one takes each replacement
# in. Defines `noteBefore(name, note)` in the page.
NOTE_BEFORE_CALLS = """
window.noteBefore = (name, note) => {
  let inner = Module[name];
  Object.defineProperty(Module, name, {
    configurable: true,
    get() { return (...args) => { note(); return inner(...args); }; },
    set(value) { inner = value; },
  });
};
"""

# Errors the page raises, kept where the test can read them: WebKit writes no console messages
# for an automation session.
CATCH_ERRORS = """
if (!window.pageErrors) {
  window.pageErrors = [];
  window.addEventListener('error', (e) => window.pageErrors.push(String(e.message || e.type)));
  window.addEventListener('unhandledrejection', (e) => window.pageErrors.push(String(e.reason)));
}
"""

# Chromium's key codes for the keys the tests press (its DevTools want them given).
KEY_CODES = {
    'Backspace': 8, 'Tab': 9, 'Enter': 13, 'Shift': 16, 'Control': 17, 'Alt': 18, 'Escape': 27,
    ' ': 32, 'Home': 36, 'ArrowLeft': 37, 'ArrowUp': 38, 'ArrowRight': 39, 'ArrowDown': 40,
    'Delete': 46, 'F2': 113, 'F10': 121,
}
KEY_LOCATIONS = {'Shift': 'ShiftLeft', 'Control': 'ControlLeft', 'Alt': 'AltLeft'}
MODIFIER_BITS = {'Alt': 1, 'Control': 2, 'Meta': 4, 'Shift': 8}


def engine_named(engine=None):
    engine = engine or os.environ.get('MOJIPON_WEB_ENGINE', 'chromium')
    if engine not in ENGINES:
        raise ValueError(f'no such engine {engine!r}; one of {ENGINES}')
    return engine


def wait_until(condition, what='the page', timeout=10):
    """The one wait, on a condition of the page: its first true answer."""
    return _wait_for(condition, what, timeout=timeout, poll=0.02)


def wait_ready(browser, timeout=10):
    """Until the page's module has started and its window takes keys: the window is drawn
    before that, from the build's record of the opening."""
    wait_until(lambda: browser.js("return document.querySelector('#Form1[data-ready]') !== null"),
               'the page ready', timeout)


class Server:
    """python3 -m http.server on a port the system picks, stopped by its PID."""

    def __init__(self, site=SITE):
        self.process = subprocess.Popen(
            ['/usr/bin/python3', '-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
             '--directory', site],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        self.port = int(re.search(r'port (\d+)', line).group(1))
        self.url = f'http://127.0.0.1:{self.port}/'

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.process.stdout.close()


def fresh_folder(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    return folder


class SeleniumBrowser:
    """What Chromium and WebKitGTK share: a WebDriver session of Selenium's."""

    def __init__(self, driver, engine):
        self.driver = driver
        self.engine = engine

    def can(self, feature):
        return False

    def get(self, url):
        self.driver.get(url)
        self.js(CATCH_ERRORS)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args, timeout=20):
        self.driver.set_script_timeout(timeout)
        return self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            f'return (function () {{ {script} }}).apply(null, arguments);', *args)

    def keys(self, name):
        from selenium.webdriver.common.keys import Keys
        named = {
            'Enter': Keys.ENTER, 'Backspace': Keys.BACKSPACE, 'Tab': Keys.TAB,
            'Escape': Keys.ESCAPE, 'Delete': Keys.DELETE, 'Home': Keys.HOME, 'F2': Keys.F2,
            'F10': Keys.F10, 'Alt': Keys.ALT, 'Control': Keys.CONTROL, 'Shift': Keys.SHIFT,
            'ArrowLeft': Keys.ARROW_LEFT, 'ArrowRight': Keys.ARROW_RIGHT,
            'ArrowUp': Keys.ARROW_UP, 'ArrowDown': Keys.ARROW_DOWN, ' ': Keys.SPACE,
        }
        return named.get(name, name)

    def key(self, name, modifiers=()):
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver)
        for modifier in modifiers:
            chain.key_down(self.keys(modifier))
        chain.key_down(self.keys(name)).key_up(self.keys(name))
        for modifier in reversed(modifiers):
            chain.key_up(self.keys(modifier))
        chain.perform()

    def hold_key(self, name, repeats):
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver)
        for _ in range(repeats + 1):
            chain.key_down(self.keys(name))
        chain.key_up(self.keys(name)).perform()

    def type_text(self, text):
        self.driver.switch_to.active_element.send_keys(text)

    def insert_text(self, text):
        # An editor command, as soft keyboards and dictation insert text: no key events.
        self.js("document.execCommand('insertText', false, arguments[0])", text)

    def click(self, element_id):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, element_id).click()

    def click_at(self, x, y):
        """A click at a point of the viewport, in CSS pixels."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def pointer(self, action, x=0, y=0):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        if action == 'down':
            actions.pointer_action.move_to_location(int(x), int(y)).pointer_down()
        else:
            actions.pointer_action.pointer_up()
        actions.perform()

    def screenshot(self, path):
        self.driver.save_screenshot(path)
        return path

    def element_png(self, element_id):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, element_id).screenshot_as_png

    @property
    def title(self):
        return self.driver.title

    def page_errors(self):
        return self.js('const e = window.pageErrors || []; window.pageErrors = []; return e;')

    def quit(self):
        self.driver.quit()


class Chromium(SeleniumBrowser):
    """Chromium quiet on the network, in a fresh profile, with its sandbox unless this runs as
    root (where Chromium refuses it); keys go in through its DevTools."""

    def __init__(self, headless=True, size=(800, 600), device_scale_factor=None, app=None,
                 flags=()):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        for flag in ('--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--no-first-run',
                     f'--user-data-dir={fresh_folder("chromium-profile-")}',
                     f'--window-size={size[0]},{size[1]}', *flags):
            options.add_argument(flag)
        if headless:
            options.add_argument('--headless=new')
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        if app:
            # An app window, as an installed page opens in: its display mode is standalone.
            options.add_argument(f'--app={app}')
        if device_scale_factor:
            options.add_argument(f'--force-device-scale-factor={device_scale_factor}')
        super().__init__(webdriver.Chrome(service=Service('/usr/bin/chromedriver'),
                                          options=options), 'chromium')
        # Caught from the first script of every document on.
        self.cdp('Page.addScriptToEvaluateOnNewDocument', source=CATCH_ERRORS)

    def can(self, feature):
        return feature in ('cdp', 'composition_events', 'key_repeat', 'offline_emulation', 'installability',
                           'lifecycle_freeze', 'accessibility_tree', 'forced_colours_emulation')

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def key(self, name, modifiers=(), auto_repeat=False):
        bits = sum(MODIFIER_BITS[m] for m in modifiers)
        typed = {'Enter': '\r'}.get(name, name)
        text = typed if len(typed) == 1 and not bits & ~MODIFIER_BITS['Shift'] else None
        if len(name) == 1:
            code = f'Key{name.upper()}' if name.isalpha() else (
                f'Digit{name}' if name.isdigit() else name)
            key_code = ord(name.upper()) if name.isalnum() else KEY_CODES.get(name, 0)
        else:
            code, key_code = KEY_LOCATIONS.get(name, name), KEY_CODES.get(name, 0)
        base = {'key': name, 'code': code, 'windowsVirtualKeyCode': key_code, 'modifiers': bits,
                'autoRepeat': auto_repeat}
        down = dict(base, type='keyDown' if text else 'rawKeyDown')
        if text:
            down['text'] = text
        self.cdp('Input.dispatchKeyEvent', **down)
        self.cdp('Input.dispatchKeyEvent', **dict(base, type='keyUp'))

    def hold_key(self, name, repeats):
        self.key_down(name)
        for _ in range(repeats):
            self.key_down(name, auto_repeat=True)
        self.cdp('Input.dispatchKeyEvent', type='keyUp', key=name,
                 windowsVirtualKeyCode=ord(name.upper()))

    def key_down(self, name, auto_repeat=False):
        self.cdp('Input.dispatchKeyEvent', type='keyDown', key=name,
                 code=f'Key{name.upper()}', windowsVirtualKeyCode=ord(name.upper()), text=name,
                 autoRepeat=auto_repeat)

    def insert_text(self, text):
        self.cdp('Input.insertText', text=text)

    def pointer(self, action, x=0, y=0):
        self.cdp('Input.dispatchMouseEvent', type='mousePressed' if action == 'down'
                 else 'mouseReleased', x=x, y=y, button='left', clickCount=1)


class WebKit(SeleniumBrowser):
    """MiniBrowser, WebKitGTK's, on the display the test runs on. With no window manager
    `--full-screen` hides its toolbar, which would keep the window at least 447 px wide, so the
    viewport is the window's size."""

    def __init__(self, headless=True, size=(800, 600), device_scale_factor=None, app=None,
                 flags=()):
        from selenium import webdriver
        if not os.environ.get('DISPLAY'):
            raise RuntimeError('WebKitGTK needs a display: run under tests/support/with-display.sh')
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        for flag in ('--automation', '--full-screen', *flags):
            options.add_argument(flag)
        # MiniBrowser takes its scale from the environment WebKitWebDriver passes on.
        scale = os.environ.pop('GDK_SCALE', None)
        if device_scale_factor:
            os.environ['GDK_SCALE'] = str(int(device_scale_factor))
        try:
            driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver',
                                         options=options)
        finally:
            os.environ.pop('GDK_SCALE', None)
            if scale is not None:
                os.environ['GDK_SCALE'] = scale
        super().__init__(driver, 'webkit')
        self.driver.set_window_rect(0, 0, size[0], size[1])


class Firefox:
    """Firefox ESR, headless, in a fresh profile, through the BiDi bridge under node."""

    powers = ('key_repeat', 'forced_colours_preference')

    def __init__(self, headless=True, size=(800, 600), device_scale_factor=None, app=None,
                 flags=(), prefs=None):
        if not os.path.isdir(os.path.join(HERE, 'node_modules', 'puppeteer-core')):
            raise RuntimeError('puppeteer-core is not installed: run scripts/setup.sh web')
        self.engine = 'firefox'
        self.lock = threading.Lock()
        self.next_id = 0
        self.bridge = subprocess.Popen(['node', os.path.join(HERE, 'firefox_bridge.js')],
                                       cwd=HERE, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       text=True, encoding='utf-8')
        prefs = dict(prefs or {})
        if device_scale_factor:
            # Firefox takes a viewport's device pixel ratio from this preference alone.
            prefs['layout.css.devPixelsPerPx'] = str(float(device_scale_factor))
        try:
            self.call('launch', headless=headless, width=size[0], height=size[1],
                      scale=device_scale_factor, prefs=prefs)
        except BaseException:
            self.quit()
            raise

    def call(self, op, **args):
        with self.lock:
            self.next_id += 1
            self.bridge.stdin.write(json.dumps({'id': self.next_id, 'op': op, 'args': args}) + '\n')
            self.bridge.stdin.flush()
            line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError(f'the Firefox bridge ended during {op}')
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError(f'Firefox, {op}: {answer["error"]}')
        return answer['value']

    def can(self, feature):
        return feature in self.powers

    def get(self, url):
        self.call('get', url=url)

    def js(self, script, *args):
        return self.call('js', body=script, args=list(args))

    def js_async(self, script, *args, timeout=20):
        return self.call('jsAsync', body=script, args=list(args))

    def key(self, name, modifiers=()):
        self.call('key', name=name, modifiers=list(modifiers))

    def hold_key(self, name, repeats):
        self.call('holdKey', name=name, repeats=repeats)

    def type_text(self, text):
        self.call('type', text=text)

    def insert_text(self, text):
        # Puppeteer's "send a character": an editor command, as soft keyboards and dictation use.
        self.call('insert', text=text)

    def click(self, element_id):
        self.call('click', selector=f'#{element_id}')

    def click_at(self, x, y):
        self.call('clickAt', x=x, y=y)

    def pointer(self, action, x=0, y=0):
        self.call('pointer', action=action, x=x, y=y)

    def screenshot(self, path):
        return self.call('screenshot', path=path)

    def element_png(self, element_id):
        return base64.b64decode(self.call('elementPng', selector=f'#{element_id}'))

    @property
    def title(self):
        return self.call('title')

    def page_errors(self):
        return self.call('errors')

    def quit(self):
        if self.bridge.poll() is None:
            try:
                self.call('quit')
            finally:
                self.bridge.stdin.close()
                self.bridge.wait(timeout=30)
                self.bridge.stdout.close()


def open_browser(engine=None, headless=True, size=(800, 600), device_scale_factor=None, app=None,
                 flags=(), **extra):
    engine = engine_named(engine)
    kind = {'chromium': Chromium, 'webkit': WebKit, 'firefox': Firefox}[engine]
    return kind(headless=headless, size=size, device_scale_factor=device_scale_factor, app=app,
                flags=flags, **extra)


def chromium(**options):
    """Chromium's bare Selenium session, for what drives its DevTools directly (the benchmarks)."""
    return Chromium(**options).driver


class PageTest(unittest.TestCase):
    """A fresh server and browser for each test, the page loaded and its window ready. A test
    fails on any error the page raised."""

    browser_options = {}
    site = None

    def setUp(self):
        self.server = Server(self.site or SITE)
        self.addCleanup(self.server.stop)
        self.browser = open_browser(**self.browser_options)
        self.addCleanup(self.browser.quit)
        self.addCleanup(self.assert_no_page_errors)
        self.engine = self.browser.engine
        self.load()

    def assert_no_page_errors(self):
        self.assertEqual(self.browser.page_errors(), [], 'errors the page raised')

    def drawn_screenshot(self, path):
        """The viewport as it shows the page's last change, kept at `path`: taken two animation
        frames later, as WebKit's shot can hold a frame from before the change (its first shot of
        a page can be blank)."""
        self.browser.js_async('requestAnimationFrame(() => requestAnimationFrame(done))')
        return self.browser.screenshot(path)

    def note(self, message):
        """Says in the test's output how a case is covered in this engine."""
        print(f'[{self.engine}] {self.id().rsplit(".", 1)[-1]}: {message}', flush=True)

    def load(self):
        self.browser.get(self.server.url)
        wait_ready(self.browser)

    def wait_until(self, condition, timeout=10, what=None):
        return wait_until(condition, what or 'a condition of the page', timeout)

    def wait_for(self, selector, timeout=10):
        return self.wait_until(
            lambda: self.js('return document.querySelector(arguments[0]) !== null', selector),
            timeout, f'the element {selector}')

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def line(self, label):
        return self.js('return document.getElementById(arguments[0]).textContent', label)

    def lines(self):
        return self.js('return arguments[0].map(id => document.getElementById(id).textContent)',
                       list(LABELS))

    def item_listed(self, item):
        return not self.js('return document.getElementById(arguments[0]).hidden', item)

    def boxes(self):
        """The open boxes, each (title, text), the topmost last."""
        return [tuple(box) for box in self.js(
            "return [...document.querySelectorAll('dialog[open]')].map(b => "
            "[b.querySelector('.boxTitle').textContent, b.querySelector('.boxText').textContent])")]

    def focused(self):
        return self.js('return document.activeElement.id')

    def type_text(self, text):
        """Keys as a keyboard sends them to the focused element (keydown, keypress, input)."""
        self.browser.type_text(text)

    def insert_text(self, text):
        """Text with no key events, as a soft keyboard or an editor command inserts it."""
        self.browser.insert_text(text)

    def key(self, name, modifiers=()):
        """One key pressed and released through the browser's input pipeline."""
        self.browser.key(name, modifiers)

    def click(self, element_id):
        self.browser.click(element_id)

    def choose(self, top, item):
        """A menu's item chosen with the pointer, as a person clicks it."""
        self.click(top)
        self.wait_until(lambda: self.js(
            'return !document.getElementById(arguments[0]).closest("[role=menu]").hidden', item))
        self.click(item)

    def start(self):
        self.choose('K1', 'K2')
        self.wait_until(lambda: self.line('Label1') != IDLE_LETTER)
        return self.line('Label1')

    def settle(self):
        """A round trip through the page's event loop and its next frame: every task queued before
        it (a command's, a key's) has run by its return, and its effect must show."""
        self.assertTrue(self.browser.js_async(
            'setTimeout(() => requestAnimationFrame(() => setTimeout(() => done(true), 0)), 0)'))

    def count(self, label):
        digits = re.search(r'(\d+)', self.line(label))
        return int(digits.group(1)) if digits else None


# Headful engines on the test's X display, for keys that come from outside the browser (xdotool's,
# through a real input method): the class of each engine's X window.
WINDOW_CLASSES = {'chromium': 'chromium', 'webkit': 'MiniBrowser', 'firefox': 'firefox-esr'}


def activate_window(browser):
    """The headful browser's X window given the keyboard focus; returns its id."""
    def shown():
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--class',
                                WINDOW_CLASSES[browser.engine]],
                               capture_output=True, text=True).stdout.split()
        return found[-1] if found else None
    window = wait_until(shown, f"{browser.engine}'s window on show", timeout=30)
    subprocess.run(['xdotool', 'windowactivate', '--sync', window], check=True)
    return window


def click_into_page(window):
    """A click where a person gives the page the keys when the browser's own bar has them (as
    Firefox's address bar has after a load by its driver): the window's bottom left corner, which
    shows the page in every engine, outside the drill's window."""
    geometry = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', window], capture_output=True,
                              text=True, check=True).stdout
    height = int(re.search(r'HEIGHT=(\d+)', geometry).group(1))
    subprocess.run(['xdotool', 'mousemove', '--window', window, '8', str(height - 8), 'click', '1'],
                   check=True)
