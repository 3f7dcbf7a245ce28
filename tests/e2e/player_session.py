"""A desktop session of an ordinary user, for programs that will not run as root (mozc's server
exits at once when it is root).

The test calls `enter()` first: run as root, it starts itself again as an unprivileged user;
run as anyone, it starts itself again on a session bus of its own, with a HOME and XDG folders
of its own that are removed afterwards. The X server it was given is kept. Files the session
leaves in its artifacts folder are copied to the one the test was given.
"""

import os
import shutil
import subprocess
import sys
import tempfile

# nobody:nogroup, present on every Debian system.
PLAYER_ID = 65534
INSIDE = "MOJIPON_PLAYER_SESSION"


def enter(artifacts_argument=2):
    """Returns at once inside the session; outside, runs this script inside one and exits with
    its status. sys.argv[artifacts_argument] names the artifacts folder."""
    if os.environ.get(INSIDE) == "1":
        return
    artifacts = sys.argv[artifacts_argument]
    home = tempfile.mkdtemp(prefix="player-")
    try:
        kept = os.path.join(home, "artifacts")
        os.mkdir(kept)
        drop = []
        if os.geteuid() == 0:
            for folder in (home, kept):
                os.chown(folder, PLAYER_ID, PLAYER_ID)
            drop = ["setpriv", f"--reuid={PLAYER_ID}", f"--regid={PLAYER_ID}", "--clear-groups"]
        os.chmod(home, 0o700)
        # The session starts in its own HOME.
        arguments = [os.path.abspath(a) if os.path.exists(a) else a for a in sys.argv]
        arguments[artifacts_argument] = kept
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
        command = [*drop, "env", "-i", *(f"{k}={v}" for k, v in environment.items()),
                   "dbus-run-session", "--", sys.executable, "-B", *arguments]
        status = subprocess.run(command, cwd=home).returncode
        os.makedirs(artifacts, exist_ok=True)
        for name in os.listdir(kept):
            shutil.copy(os.path.join(kept, name), artifacts)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)
