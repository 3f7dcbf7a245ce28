"""A desktop session of an ordinary user, for programs that will not run as root (mozc's server
exits at once when it is root).

The test module calls `enter(__file__)` first: run as root, its tests start again as an
unprivileged user; run as anyone, they start again on a session bus of its own, with a HOME and XDG folders
of its own that are removed afterwards. The X server it was given is kept. Files the session
leaves in its artifacts folder are copied to the one the test was given.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

# nobody:nogroup, present on every Debian system.
PLAYER_ID = 65534
INSIDE = "MOJIPON_PLAYER_SESSION"
# What a test may be given to run: the program, or the page's site.
HANDED = ("MOJIPON_PROGRAM", "MOJIPON_WEB_SITE")
# What a folder of test modules holds: the modules, and scripts and tables they load.
MODULE_FILES = ("*.py", "*.js", "*.json")
NODE_PACKAGES = "node_modules"


def as_player():
    """The command prefix that runs a command as the player: empty unless this runs as root."""
    if os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={PLAYER_ID}", f"--regid={PLAYER_ID}", "--clear-groups"]


def hand_over(folder, script):
    """Copies into `folder` the test's modules (its own folder's and those on PYTHONPATH, with the
    scripts and tables beside them) and what HANDED names, since the checkout and the build folder may be closed to the player; returns the
    module's name and those variables naming the copies. The caller gives the player `folder`."""
    for source in [os.path.dirname(os.path.abspath(script)), *filter(None, os.environ.get("PYTHONPATH", "").split(":"))]:
        for pattern in MODULE_FILES:
            for module in glob.glob(os.path.join(glob.escape(source), pattern)):
                shutil.copy(module, folder)
        # The node packages a script there runs with, copied like the rest: a link would lead
        # the player into the checkout, which may be closed to it.
        packages = os.path.join(source, NODE_PACKAGES)
        if os.path.isdir(packages) and not os.path.exists(os.path.join(folder, NODE_PACKAGES)):
            shutil.copytree(packages, os.path.join(folder, NODE_PACKAGES), symlinks=True)
    copies = {}
    for name in filter(os.environ.get, HANDED):
        original = os.environ[name]
        copies[name] = os.path.join(folder, os.path.basename(os.path.normpath(original)))
        if os.path.isdir(original):
            shutil.copytree(original, copies[name])
        else:
            shutil.copy2(original, copies[name])
    return os.path.splitext(os.path.basename(script))[0], copies


def give_to_player(folder):
    """Hands `folder` and everything in it to the player, when this runs as root."""
    if os.geteuid() != 0:
        return
    for parent, _, files in os.walk(folder):
        for name in [parent, *(os.path.join(parent, f) for f in files)]:
            os.chown(name, PLAYER_ID, PLAYER_ID)


def enter(script):
    """Returns at once inside the session; outside, runs the tests of `script` (a module's
    __file__) inside one and exits with their status. The artifacts folder is
    MOJIPON_ARTIFACTS'."""
    if os.environ.get(INSIDE) == "1":
        return
    artifacts = os.environ["MOJIPON_ARTIFACTS"]
    home = tempfile.mkdtemp(prefix="player-")
    try:
        kept = os.path.join(home, "artifacts")
        given = os.path.join(home, "given")
        os.mkdir(kept)
        os.mkdir(given)
        module, copies = hand_over(given, script)
        give_to_player(home)
        os.chmod(home, 0o700)
        environment = {name: value for name, value in os.environ.items() if name.startswith("MOJIPON_")} | {
            INSIDE: "1",
            **copies,
            "MOJIPON_ARTIFACTS": kept,
            "HOME": home,
            "XDG_RUNTIME_DIR": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": os.environ["DISPLAY"],
            "LANG": "C.UTF-8",
        }
        command = [*as_player(), "env", "-i", *(f"{k}={v}" for k, v in environment.items()),
                   "dbus-run-session", "--", sys.executable, "-B", "-m", "unittest", "-v", module]
        status = subprocess.run(command, cwd=given).returncode
        os.makedirs(artifacts, exist_ok=True)
        for name in os.listdir(kept):
            shutil.copy(os.path.join(kept, name), artifacts)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)
