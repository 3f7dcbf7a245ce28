"""The drill's Windows program under Wine, on an X server of its own, for end-to-end tests.

The tests reach the program the way a player does, with keys typed through the X server, and read
its state with the probe, a helper program that asks the window itself (FindWindowA, WM_GETTEXT)
from inside the same Wine. They run on a private X server without a window manager
(tests/support/with-display.sh --no-wm). Paths come from CTest: MOJIPON_EXE, MOJIPON_PROBE and
MOJIPON_WINE_DIR (the locales and the Wine prefix that the setup made there), and
MOJIPON_WINE_LOCALE, the locale Wine runs in: ja_JP.UTF-8 (ANSI code page 932, the default) or
en_US.UTF-8 (ANSI code page 1252), where the program must look and judge the same.
"""

import os
import shutil
import subprocess
import tempfile

from waiting import wait_for

WINE = "/usr/lib/wine/wine64"
WINESERVER = "wineserver"
LOCALES = ("ja_JP.UTF-8", "en_US.UTF-8")
WINDOW_CAPTION = "モジポン Ver0.04"
IDLE_LINES = ["？", "正解数：", "まちがえた数：", "のこり時間："]

# Menu commands by keyboard: F10 or Alt opens the menu bar, Down opens the Game menu on its first
# item. That item is Start when idle and Abort during a game, so these also show which is listed.
GAME_FIRST_ITEM = ("F10", "Down", "Return")
GAME_FIRST_ITEM_BY_ALT = ("alt", "Down", "Return")
GAME_EXIT = ("F10", "Down", "Down", "Return")
HELP_VERSION = ("F10", "Right", "Down", "Return")
TOOLS = (WINE, WINESERVER, "Xvfb", "xdotool", "localedef")


def require_tools():
    """Fails, saying why, on a machine that cannot run the program under Wine."""
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        raise RuntimeError("cannot run the Windows program here, missing: " + ", ".join(missing)
                           + " (scripts/setup.sh installs them)")


def wine_dir():
    return os.environ["MOJIPON_WINE_DIR"]


def wine_locale():
    return os.environ.get("MOJIPON_WINE_LOCALE", LOCALES[0])


def wine_environment(display=None):
    """Wine in the tests' locale, which sets its ANSI code page."""
    environment = dict(os.environ)
    locale = wine_locale()
    environment.update(WINEPREFIX=os.path.join(wine_dir(), "prefix"), WINEDEBUG="-all",
                       LOCPATH=os.path.join(wine_dir(), "locale"), LANG=locale, LC_ALL=locale)
    environment.pop("DISPLAY", None)
    if display is not None:
        environment["DISPLAY"] = display
    return environment


def stop_wine(environment):
    """Ends every process of the prefix and its wineserver."""
    subprocess.run([WINESERVER, "-k"], env=environment, check=False, timeout=30)
    subprocess.run([WINESERVER, "-w"], env=environment, check=False, timeout=30)


class Box:
    def __init__(self, title, text, icon):
        self.title, self.text, self.icon = title, text, icon

    def __repr__(self):
        return f"Box({self.title!r}, {self.text!r}, icon={self.icon})"


def decoded(field):
    return "" if field == "-" else bytes.fromhex(field).decode("cp932")


def decoded_utf8(field):
    return "" if field == "-" else bytes.fromhex(field).decode("utf-8")


class Drill:
    """One run of the program: its Wine and the probe reading its window."""

    def __init__(self, exe=None, environment=None):
        """Starts the built program, or the one at `exe` (a path Wine understands), with Wine's
        environment changed as `environment` says."""
        require_tools()
        if "DISPLAY" not in os.environ:
            raise RuntimeError("no X display: run under tests/support/with-display.sh --no-wm")
        self.environment = wine_environment(os.environ["DISPLAY"])
        self.environment.update(environment or {})
        self.log = tempfile.TemporaryFile()
        try:
            self.program = subprocess.Popen([WINE, exe or os.environ["MOJIPON_EXE"]],
                                            env=self.environment, stdin=subprocess.DEVNULL,
                                            stdout=self.log, stderr=self.log)
            self.window = self.x_window(WINDOW_CAPTION)
            # Started once the program's Wine is up: two Wine processes starting together while
            # no wineserver runs can lose one of them (seen once as a probe that never answered).
            self.probe = subprocess.Popen([WINE, os.environ["MOJIPON_PROBE"]],
                                          env=self.environment, stdin=subprocess.PIPE,
                                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                          text=True, encoding="ascii")
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.close()

    def close(self):
        if getattr(self, "probe", None) is not None:
            self.probe.stdin.close()
        stop_wine(self.environment)
        for process in (getattr(self, "probe", None), getattr(self, "program", None)):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        if getattr(self, "probe", None) is not None:
            self.probe.stdout.close()
        self.log.close()

    def ask(self, command):
        self.probe.stdin.write(command + "\n")
        self.probe.stdin.flush()
        answer = self.probe.stdout.readline().split()
        if not answer:
            raise AssertionError("the probe stopped answering")
        return answer

    def lines(self):
        """The window's four lines, or None while there is no window."""
        answer = self.ask("lines")
        return None if answer[0] == "none" else [decoded(field) for field in answer[1:]]

    def places(self):
        """Each line's (left, top, width, height) in the window, or None while there is none."""
        answer = self.ask("places")
        return None if answer[0] == "none" else [
            tuple(int(number) for number in field.split(",")) for field in answer[1:]]

    def box(self):
        """The open message box, or None."""
        answer = self.ask("box")
        return None if answer[0] == "none" else Box(decoded(answer[1]), decoded(answer[2]),
                                                    answer[3] == "1")

    def client(self):
        """The main window's client (width, height), or None while there is no window."""
        answer = self.ask("client")
        return None if answer[0] == "none" else (int(answer[1]), int(answer[2]))

    def owner(self):
        """(caption of the main window's owner, main window enabled, main window active)."""
        answer = self.ask("owner")
        return None if answer[0] == "none" else (decoded(answer[1]), answer[2] == "1",
                                                 answer[3] == "1")

    def origin(self):
        """Where the main window's client area starts on the screen, or None."""
        answer = self.ask("origin")
        return None if answer[0] == "none" else (int(answer[1]), int(answer[2]))

    def output(self):
        """What Wine and the program wrote so far."""
        self.log.seek(0)
        return self.log.read().decode("utf-8", "replace")

    def end_session(self):
        """Logs off as Windows does; returns each window's answer to whether it may end."""
        return [int(result) for result in self.ask("endsession")[1:]]

    def wait_for_lines(self, expected, timeout=15.0):
        """Waits until the lines read as expected, where None stands for any text."""
        return wait_for(self.lines, f"the lines {expected}",
                        lambda lines: lines is not None and all(
                            want is None or want == line for want, line in zip(expected, lines)),
                        timeout)

    def wait_for_box(self, title, timeout=15.0):
        return wait_for(self.box, f"a box titled {title}",
                        lambda box: box is not None and box.title == title, timeout)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.environment, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=30).stdout

    def x_window(self, title):
        """The X window of a top-level window of the program, by its exact title."""
        pattern = "^" + title.replace(".", r"\.") + "$"
        return wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", pattern], env=self.environment,
            stdout=subprocess.PIPE, text=True).stdout.split(), f"the window {title}")[0]

    def keys(self, *names, window=None):
        """Types keys (xdotool names) into the main window or another one of the program."""
        self.xdotool("windowfocus", "--sync", window or self.window)
        self.xdotool("key", "--delay", "100", *names)

    def keys_with_button_held(self, *names):
        """Types keys into the main window while the left button is held down in it."""
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("mousemove", "--window", self.window, "60", "90")
        self.xdotool("mousedown", "1")
        try:
            self.xdotool("key", "--delay", "100", *names)
        finally:
            self.xdotool("mouseup", "1")

    def type(self, text):
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("type", "--delay", "100", text)

    def close_box(self, title):
        """Closes a message box with Enter, as a player would."""
        self.keys("Return", window=self.x_window(title))
        wait_for(self.box, f"the box {title} to close",
                 lambda box: box is None or box.title != title)

    def click_box_button(self, title):
        """Closes a message box by a click on its OK button, at the middle of its bottom edge."""
        window = self.x_window(title)
        geometry = dict(field.split("=") for field in self.xdotool(
            "getwindowgeometry", "--shell", window).split())
        self.xdotool("mousemove", "--window", window, str(int(geometry["WIDTH"]) // 2),
                     str(int(geometry["HEIGHT"]) - 20), "click", "1")
        wait_for(self.box, f"the box {title} to close",
                 lambda box: box is None or box.title != title)

    def exit_status(self, timeout=15.0):
        return self.program.wait(timeout=timeout)
