"""A desktop session of an ordinary user, for programs that will not run as root (mozc's server
exits at once when it is root).

The test calls `enter()` first: run as root, it starts itself again as an unprivileged user;
run as anyone, it starts itself again on a session bus of its own, with a HOME and XDG folders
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


def as_player():
    """The command prefix that runs a command as the player: empty unless this runs as root."""
    if os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={PLAYER_ID}", f"--regid={PLAYER_ID}", "--clear-groups"]


def hand_over(folder, script, program):
    """Copies the test's scripts (its own folder's and those on PYTHONPATH) and the program into
    `folder`, since the checkout and the build folder may be closed to the player; returns the
    copied script and program. The caller gives the player `folder`."""
    for source in [os.path.dirname(os.path.abspath(script)), *filter(None, os.environ.get("PYTHONPATH", "").split(":"))]:
        for module in glob.glob(os.path.join(glob.escape(source), "*.py")):
            shutil.copy(module, folder)
    copied_program = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copied_program)
    return os.path.join(folder, os.path.basename(script)), copied_program


def give_to_player(folder):
    """Hands `folder` and everything in it to the player, when this runs as root."""
    if os.geteuid() != 0:
        return
    for parent, _, files in os.walk(folder):
        for name in [parent, *(os.path.join(parent, f) for f in files)]:
            os.chown(name, PLAYER_ID, PLAYER_ID)


def enter(program_argument=1, artifacts_argument=2):
    """Returns at once inside the session; outside, runs this script inside one and exits with
    its status. sys.argv[program_argument] names the program, sys.argv[artifacts_argument] the
    artifacts folder."""
    if os.environ.get(INSIDE) == "1":
        return
    artifacts = sys.argv[artifacts_argument]
    home = tempfile.mkdtemp(prefix="player-")
    try:
        kept = os.path.join(home, "artifacts")
        given = os.path.join(home, "given")
        os.mkdir(kept)
        os.mkdir(given)
        arguments = list(sys.argv)
        arguments[0], arguments[program_argument] = hand_over(given, sys.argv[0], sys.argv[program_argument])
        arguments[artifacts_argument] = kept
        give_to_player(home)
        os.chmod(home, 0o700)
        environment = {
            INSIDE: "1",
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
                   "dbus-run-session", "--", sys.executable, "-B", *arguments]
        status = subprocess.run(command, cwd=home).returncode
        os.makedirs(artifacts, exist_ok=True)
        for name in os.listdir(kept):
            shutil.copy(os.path.join(kept, name), artifacts)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)
