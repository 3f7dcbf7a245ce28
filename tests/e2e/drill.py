"""The real program as a player and a screen reader meet it.

Keys go in through xdotool on the X server the test runs on; what the window shows, its menu
and its message boxes are read over AT-SPI, and menu items and box buttons are pressed there too.
Every wait is a bounded poll on what the program shows, never a fixed pause.
"""

import os
import subprocess
import time
import unittest

import dbus
import pyatspi
from gi.repository import GLib

from waiting import wait_for

POLL_SECONDS = 0.02
WAIT_SECONDS = 15.0
# From Start to the summary: 60 one-second ticks, with room for a busy machine.
GAME_SECONDS = 90.0

LETTER, HITS, MISSES, TIME = range(4)
IDLE_LINES = ("？", "正解数：", "まちがえた数：", "のこり時間：")
WINDOW_TITLE = "モジポン Ver0.04"
SUMMARY_TITLE = "終了"
ABOUT_TITLE = "バージョン情報"
START, ABORT, EXIT, ABOUT = "スタート", "中止", "終了", "バージョン情報"


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(what, probe, timeout=WAIT_SECONDS):
    """Returns probe()'s first true value, with the accessibility events pumped before each probe;
    fails naming `what` (a text, or a function giving one when the time is up) if none comes in
    time."""
    return wait_for(probe, what, timeout=timeout, poll=POLL_SECONDS, between=pump_events)


# unittest's own checks, for the helpers here and in the scenarios that check outside a test's
# methods; a difference is shown whole.
_checks = unittest.TestCase()
_checks.maxDiff = None
expect = _checks.assertTrue
expect_equal = _checks.assertEqual


def step(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


class Scenario(unittest.TestCase):
    """A scenario played on the program at MOJIPON_PROGRAM, keeping what a person may look at in
    MOJIPON_ARTIFACTS."""

    maxDiff = None

    def setUp(self):
        self.program = os.environ["MOJIPON_PROGRAM"]
        self.artifacts = os.environ["MOJIPON_ARTIFACTS"]


def darkest_and_lightest(shot, area):
    """The darkest and lightest grey, 0 to 1, in an area (x, y, width, height) of a picture."""
    x, y, width, height = area
    measured = subprocess.run(
        ["/usr/bin/convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-colorspace", "Gray",
         "-format", "%[fx:minima] %[fx:maxima]", "info:"],
        check=True, capture_output=True, text=True,
    ).stdout
    return tuple(float(value) for value in measured.split())


def wrong_letter(letter):
    """A lower-case letter that misses while `letter` is on show."""
    return "q" if letter != "Q" else "z"


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


class Box:
    """A message box of the program: an alert with one text label and an OK button."""

    def __init__(self, alert):
        self.alert = alert

    def text(self):
        texts = [n.name for n in descendants(self.alert) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        expect_equal(len(texts), 1, f"text labels in the box {self.alert.name!r}")
        return texts[0]

    def is_active(self):
        return has_state(self.alert, pyatspi.STATE_ACTIVE)

    def ok_button(self):
        return next(
            n for n in descendants(self.alert) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"
        )


class Drill:
    """One run of the program, with the name changes of its lines recorded from its first moment."""

    def __init__(self, program, arguments=()):
        self.name_changes = []
        # Listening before the program starts means its bridge knows from the first moment
        # that someone wants name changes.
        pyatspi.Registry.registerEventListener(self._record, "object:property-change:accessible-name")
        self.process = subprocess.Popen([program, *arguments], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        try:
            self._find_parts()
        except BaseException:
            self.close()
            raise
        session = dbus.SessionBus()
        address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address)

    def _find_parts(self):
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_until(
            "application on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.get_process_id() == self.process.pid), None),
        )
        self.frame = wait_until(
            "main window",
            lambda: next((w for w in self.app if w.getRole() == pyatspi.ROLE_FRAME), None),
        )
        # In the window's own order: letter, hits, misses, time.
        self.lines = [n for n in descendants(self.frame) if n.getRole() == pyatspi.ROLE_LABEL]
        expect_equal(len(self.lines), 4, "labels in the window")
        menu_bar = next(n for n in descendants(self.frame) if n.getRole() == pyatspi.ROLE_MENU_BAR)
        self.items = {
            n.name: n for n in descendants(menu_bar) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.getChildCount() == 0
        }

    def _record(self, event):
        # The event names only its source, as it does for a screen reader, which then reads the
        # name; so a batch of changes read late gives the latest name for each.
        self.name_changes.append((event.source.path, event.source.name))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, "object:property-change:accessible-name")
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    # What the window shows

    def shown(self):
        return tuple(line.name for line in self.lines)

    def wait_for_line(self, which, text, timeout=WAIT_SECONDS):
        wait_until(lambda: f"line {text!r} (lines are {self.shown()})", lambda: self.lines[which].name == text, timeout)

    def wait_for_lines(self, lines, timeout=WAIT_SECONDS):
        wait_until(lambda: f"lines {lines} (lines are {self.shown()})", lambda: self.shown() == lines, timeout)

    def names_announced(self, which):
        """The line's name at each change event so far, in order."""
        # A call answered by the program arrives after every event it sent before answering.
        self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pump_events()
        return [name for path, name in self.name_changes if path == self.lines[which].path]

    def item_shown(self, caption):
        # A hidden item stays in the tree, stripped of every state.
        return has_state(self.items[caption], pyatspi.STATE_ENABLED)

    def expect_idle(self):
        self.wait_for_lines(IDLE_LINES)
        expect(self.item_shown(START), "Start is listed when idle")
        expect(not self.item_shown(ABORT), "Abort is not listed when idle")

    def item_enabled(self, caption):
        """Whether a client may choose the item: shown, and not disabled."""
        return has_state(self.items[caption], pyatspi.STATE_SENSITIVE)

    def settle(self):
        """Returns once the program has answered a call, so it has handled what came before."""
        self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pump_events()

    def window_active(self):
        return has_state(self.frame, pyatspi.STATE_ACTIVE)

    # Commands and keys

    def press(self, node):
        """Presses through the Action interface without waiting for the reply, which a modal box
        opened by the command would hold back."""
        self.bus.get_object(node.app.bus_name, node.path, introspect=False).DoAction(
            0, dbus_interface="org.a11y.atspi.Action", ignore_reply=True
        )

    def choose(self, caption):
        self.press(self.items[caption])

    def start(self, first_letter):
        """Game > Start, then the wait for the letter it opens with."""
        self.choose(START)
        self.wait_for_line(LETTER, first_letter)

    def start_with_a_hit_and_a_miss(self):
        """A game under way with one on each count: Start, then a hit and a miss."""
        step("Start, a hit and a miss")
        self.start("I")
        self.hit()
        self.miss()

    def focus(self):
        if os.environ.get("QT_QPA_PLATFORM") == "wayland":
            self._focus_compositor()
        else:
            self._focus_x_window()
        wait_until("active main window", self.window_active)

    def _focus_compositor(self):
        # Keys reach a Wayland window through the compositor's own X window; the compositor
        # hands them to the window it has made active.
        window = wait_until(
            "compositor's X window",
            lambda: subprocess.run(
                ["xdotool", "search", "--class", "^Weston Compositor$"], capture_output=True, text=True
            ).stdout.split(),
        )
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

    def _focus_x_window(self):
        window = wait_until(
            "mapped X window",
            lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                capture_output=True,
                text=True,
            ).stdout.split(),
        )
        expect_equal(len(window), 1, "visible X windows of the program")
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=True)

    def type(self, text):
        # A shorter delay lost characters in a fresh process.
        subprocess.run(["xdotool", "type", "--delay", "100", text], check=True)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)

    def hit(self):
        """Types the letter on show and waits until it counts."""
        letter = self.lines[LETTER].name
        hits = int(self.lines[HITS].name.removeprefix("正解数："))
        self.type(letter.lower())
        self.wait_for_line(HITS, f"正解数：{hits + 1}")

    def miss(self):
        letter = self.lines[LETTER].name
        misses = int(self.lines[MISSES].name.removeprefix("まちがえた数："))
        self.type(wrong_letter(letter))
        self.wait_for_line(MISSES, f"まちがえた数：{misses + 1}")

    # Message boxes

    def boxes(self):
        for attempt in range(3):
            try:
                return {w.name: Box(w) for w in self.app if w is not None and w.getRole() == pyatspi.ROLE_ALERT}
            except GLib.Error:
                # A box that closes while the windows are listed is gone before it is read.
                if attempt == 2:
                    raise

    def wait_for_box(self, title, timeout=WAIT_SECONDS):
        return wait_until(f"box {title!r}", lambda: self.boxes().get(title), timeout)

    def close_box(self, title):
        self.press(self.boxes()[title].ok_button())
        wait_until(f"box {title!r} closing", lambda: title not in self.boxes())

    # The end

    def wait_for_exit_without_box(self, timeout=WAIT_SECONDS):
        """Waits for the process to end, failing if it shows a box on the way out."""

        def ended():
            if self.process.poll() is not None:
                return True
            try:
                titles = list(self.boxes())
            except GLib.Error:
                return False  # the program leaving the bus while being asked
            expect(not titles, f"no box on the way out, but {titles} opened")
            return False

        wait_until("end of the process", ended, timeout)
        return self.process.returncode
