"""Orca, the screen reader, on a session of a player of its own, and what it says.

Orca, speech-dispatcher and the program run as an unprivileged user with a home, runtime folder
and session bus of their own: speech-dispatcher writes its audio to a file through ALSA, since
there is no sound device, and Orca logs every utterance to its debug file, which is a terminal
here so that Orca writes each line as it goes.
"""

import os
import pty
import fcntl
import re
import shutil
import subprocess
import sys
import threading
import time
import tty
from datetime import datetime

import dbus

from player_session import PLAYER_ID, as_player, give_to_player, hand_over

# When the test runs as root, Orca and the program run as nobody. Orca does not start beside
# another Orca of its user, so runs of this test on one machine take turns, by a lock every run
# knows by name.
# Set in the player's run of a test.
AS_PLAYER = "MOJIPON_SCREEN_READER_PLAYER"
TURN_LOCK = f"/tmp/mojipon-screen-reader-{PLAYER_ID}.lock"
TURN_SECONDS = 100.0
LOCALE = "ja_JP.UTF-8"
# Orca logs each utterance with the time of day to the microsecond, then the voice (a list of
# voices for some, such as a browser's address said at load); the lines of an utterance of
# several lines go on indented under the first.
UTTERANCE_START = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: '(.*)$", re.S)
UTTERANCE_END = re.compile(r"^(.*)'(?: voice=\w+)? ?\[?\{.*\}\]?$", re.S)
CONTINUATION = " " * 18
READY_SECONDS = 30.0

# Without a sound device speech-dispatcher stops answering after its first utterance unless it
# plays through ALSA, here into a file.
SPEECHD_CONF = 'AudioOutputMethod "alsa"\n'
ASOUNDRC = 'pcm.!default {{ type file; slave.pcm "null"; file "{audio}"; format "raw" }}\n'


def enter(script):
    """Returns at once in the player's run; outside, runs the tests of `script` (a module's
    __file__) as the player and exits with their status."""
    if os.environ.get(AS_PLAYER) != "1":
        sys.exit(run_as_player(script, os.environ["MOJIPON_ARTIFACTS"]))


def run_as_player(script, artifacts):
    """Runs the tests of `script` (a module's __file__) as the player, on a session bus of its own,
    with AS_PLAYER set, given copies of what the test was given (see player_session.hand_over);
    then keeps their logs in `artifacts` and returns their exit status."""
    base = os.path.realpath(os.environ.get("TMPDIR", "/tmp"))
    base = subprocess.run(["mktemp", "-d", f"{base}/screen-reader.XXXXXX"], capture_output=True, text=True,
                          check=True).stdout.strip()
    home, runtime, out, given = (os.path.join(base, name) for name in ("home", "run", "out", "given"))
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    os.makedirs(runtime, mode=0o700)
    os.makedirs(out)
    os.makedirs(given)
    module, copies = hand_over(given, script)
    # The player's desktop speaks Japanese, as the drill does; the locale is made for the run.
    locales = os.path.join(base, "locale")
    os.makedirs(locales)
    subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(locales, LOCALE)], check=True)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONF)
    with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
        asoundrc.write(ASOUNDRC.format(audio=os.path.join(out, "speech.raw")))
    give_to_player(base)
    if os.geteuid() == 0:
        take_turn()
    env = {name: os.environ[name] for name in ("PATH", "DISPLAY", "TZ") if name in os.environ} | {
        "LANG": LOCALE,
        "LOCPATH": locales,
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": config,
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "TMPDIR": runtime,
        # What the test was told (the engine to use, say), with what it was given as the copies.
        **{name: value for name, value in os.environ.items() if name.startswith("MOJIPON_")},
        **copies,
        "MOJIPON_ARTIFACTS": out,
        AS_PLAYER: "1",
    }
    try:
        status = subprocess.run(
            [*as_player(), "dbus-run-session", "--", sys.executable, "-B", "-m", "unittest", "-v", module],
            env=env,
            cwd=given,
            stdin=subprocess.DEVNULL,
        ).returncode
    finally:
        os.makedirs(artifacts, exist_ok=True)
        for name in os.listdir(out):
            if name.endswith(".log") or name.endswith(".txt"):
                shutil.copy(os.path.join(out, name), artifacts)
        shutil.rmtree(base, ignore_errors=True)
    return status


def take_turn():
    """Holds the turn until this process ends."""
    global _turn
    _turn = open(TURN_LOCK, "a")
    deadline = time.monotonic() + TURN_SECONDS
    while True:
        try:
            fcntl.flock(_turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise SystemExit(f"another run of Orca as user {PLAYER_ID} held {TURN_LOCK} for {TURN_SECONDS:g} s")
            time.sleep(0.5)


class Utterance:
    def __init__(self, when, text):
        self.when = when
        self.text = text


class OrcaLog:
    """Orca's debug log, read a line at a time; `midnight` is today's start as a time.time()
    value, the log giving the time of day."""

    def __init__(self, midnight):
        self._midnight = midnight
        self._started = None  # (time, text so far) of an utterance whose end has not been logged yet

    def read(self, line):
        """The utterance that `line` ends, if it ends one."""
        if self._started:
            self._started = (self._started[0], self._started[1] + "\n" + line.removeprefix(CONTINUATION))
        else:
            found = UTTERANCE_START.match(line)
            if not found:
                return None
            hours, minutes, seconds, micros = (int(g) for g in found.groups()[:4])
            self._started = (self._midnight + hours * 3600 + minutes * 60 + seconds + micros / 1e6, found.group(5))
        ended = UTTERANCE_END.match(self._started[1])
        if not ended:
            return None
        when, self._started = self._started[0], None
        return Utterance(when, ended.group(1))


class ScreenReader:
    """Orca running on the player's session, with every utterance kept as it is logged."""

    def __init__(self, out):
        self.out = out
        self.utterances = []
        self._changed = threading.Condition()
        enable_screen_reader()
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0"],
            stdin=subprocess.DEVNULL,
            stdout=self._log("speech-dispatcher"),
            stderr=subprocess.STDOUT,
        )
        # A terminal as Orca's debug file: Python writes a terminal line by line, a file in blocks.
        self._log_reader, log_writer = pty.openpty()
        tty.setraw(log_writer)
        self._log_writer = log_writer
        self._debug = open(os.path.join(out, "orca-debug.log"), "w")
        threading.Thread(target=self._read_log, daemon=True).start()
        # Never --replace: it would end every other Orca of the same user.
        self.orca = subprocess.Popen(
            ["orca", f"--debug-file={os.ttyname(log_writer)}"],
            stdin=subprocess.DEVNULL,
            stdout=self._log("orca"),
            stderr=subprocess.STDOUT,
        )
        try:
            self.wait_for("Screen reader on.", since=0, timeout=READY_SECONDS)
        except AssertionError:
            with open(os.path.join(out, "orca.log")) as log:
                raise AssertionError(f"Orca did not start (exit status {self.orca.poll()}): {log.read()}")

    def _log(self, name):
        return open(os.path.join(self.out, f"{name}.log"), "w")

    def _read_log(self):
        pending = b""
        log = OrcaLog(datetime.now().replace(hour=0, minute=0, second=0, microsecond=0).timestamp())
        while True:
            try:
                chunk = os.read(self._log_reader, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                self._debug.write(text + "\n")
                said = log.read(text)
                if said:
                    with self._changed:
                        self.utterances.append(said)
                        self._changed.notify_all()

    def said_since(self, since):
        with self._changed:
            return [u for u in self.utterances if u.when >= since]

    def wait_for(self, text, since, timeout=15.0):
        """Waits until Orca has said `text` at or after the moment `since` (a time.time() value);
        returns that utterance."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                found = next((u for u in self.utterances if u.when >= since and u.text == text), None)
                if found:
                    return found
                left = deadline - time.monotonic()
                if left <= 0:
                    heard = [u.text for u in self.utterances if u.when >= since]
                    raise AssertionError(f"Orca did not say {text!r} within {timeout:g} s; it said {heard}")
                self._changed.wait(left)

    def close(self):
        for process in (self.orca, self.speechd):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        os.close(self._log_writer)
        self._debug.close()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


def enable_screen_reader():
    """Turns the screen reader on the way a desktop does: its setting, and the accessibility bus
    told that a client is there."""
    subprocess.run(
        ["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"], check=True
    )
    bus = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus")
    bus.Set("org.a11y.Status", "IsEnabled", True, dbus_interface="org.freedesktop.DBus.Properties")
