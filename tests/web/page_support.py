"""What the page's tests share: the built site served on 127.0.0.1 by a server of the test's own,
and Chromium on it (headless unless asked), driven through chromedriver."""
import atexit
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

SITE = os.environ.get('MOJIPON_WEB_SITE', '')
ARTIFACTS = os.environ.get('MOJIPON_ARTIFACTS', '')
LABELS = ('Label1', 'Label2', 'Label3', 'Label4')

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


def chromium(headless=True, device_scale_factor=None, size=(800, 600), app=None, flags=()):
    """Chromium quiet on the network, in a fresh profile removed when the test process ends, with
    its sandbox unless this runs as root (where Chromium refuses it)."""
    options = webdriver.ChromeOptions()
    profile = tempfile.mkdtemp(prefix='chromium-profile-')
    atexit.register(shutil.rmtree, profile, ignore_errors=True)
    for flag in ('--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', f'--user-data-dir={profile}', f'--window-size={size[0]},{size[1]}',
                 *flags):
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
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class PageTest(unittest.TestCase):
    """A fresh server and browser for each test, the page loaded and its window ready."""

    browser_options = {}

    def setUp(self):
        self.server = Server()
        self.addCleanup(self.server.stop)
        self.driver = chromium(**self.browser_options)
        self.addCleanup(self.driver.quit)
        self.load()

    def load(self):
        self.driver.get(self.server.url)
        self.wait_for('#Form1[data-ready]')

    def wait(self, timeout=10):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.02)

    def wait_for(self, selector, timeout=10):
        return self.wait(timeout).until(
            expected_conditions.presence_of_element_located((By.CSS_SELECTOR, selector)))

    def wait_until(self, condition, timeout=10):
        return self.wait(timeout).until(lambda driver: condition())

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def line(self, label):
        return self.js('return document.getElementById(arguments[0]).textContent', label)

    def lines(self):
        return [self.line(label) for label in LABELS]

    def item_listed(self, item):
        return not self.js('return document.getElementById(arguments[0]).hidden', item)

    def boxes(self):
        """The open boxes, each (title, text), the topmost last."""
        return [tuple(box) for box in self.js(
            "return [...document.querySelectorAll('dialog[open]')].map(b => "
            "[b.querySelector('.boxTitle').textContent, b.querySelector('.boxText').textContent])")]

    def type_text(self, text):
        """Keys as a keyboard sends them to the focused element (keydown, keypress, input)."""
        self.driver.switch_to.active_element.send_keys(text)

    def key(self, key, code=None, key_code=0, modifiers=0, text=None, auto_repeat=False):
        """One key pressed and released through the browser's input pipeline."""
        base = {'key': key, 'code': code or key, 'windowsVirtualKeyCode': key_code,
                'modifiers': modifiers, 'autoRepeat': auto_repeat}
        down = dict(base, type='keyDown' if text else 'rawKeyDown')
        if text:
            down['text'] = text
        self.cdp('Input.dispatchKeyEvent', **down)
        self.cdp('Input.dispatchKeyEvent', **dict(base, type='keyUp'))

    def choose(self, top, item):
        """A menu's item chosen with the pointer, as a person clicks it."""
        self.driver.find_element(By.ID, top).click()
        self.wait_until(lambda: self.js(
            'return !document.getElementById(arguments[0]).closest("[role=menu]").hidden', item))
        self.driver.find_element(By.ID, item).click()

    def start(self):
        self.choose('K1', 'K2')
        self.wait_until(lambda: self.line('Label1') != '？')
        return self.line('Label1')

    def count(self, label):
        text = self.line(label)
        digits = re.search(r'(\d+)', text)
        return int(digits.group(1)) if digits else None
