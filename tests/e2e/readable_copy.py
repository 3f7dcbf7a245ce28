"""The test scripts and the files they serve, copied where an unprivileged user can read them.

The checkout may sit in a folder only its owner can enter, so the user a test drops to (see
player_session) could not run a script from it. `run_from_copy()` hands that user a copy of this
folder's scripts and of the files named on the command line, in a scratch folder of its own; the
checkout's permissions are left as they are.
"""

import os
import shutil
import subprocess
import sys
import tempfile

INSIDE = "MOJIPON_READABLE_COPY"


def _readable_by_all(top):
    os.chmod(top, 0o755)
    for folder, folders, files in os.walk(top):
        for name in folders:
            os.chmod(os.path.join(folder, name), 0o755)
        for name in files:
            os.chmod(os.path.join(folder, name), 0o644)


def run_from_copy(*copied_arguments):
    """Inside the copy, returns at once. Outside, copies the running script's folder and the
    folders sys.argv[i] names, for each i in `copied_arguments`, into a scratch folder, runs the
    copy of the script with those arguments naming the copies, removes the folder and exits with
    the copy's status."""
    if os.environ.get(INSIDE) == "1":
        return
    scratch = tempfile.mkdtemp(prefix="readable-")
    try:
        scripts = os.path.join(scratch, "scripts")
        shutil.copytree(os.path.dirname(os.path.abspath(sys.argv[0])), scripts,
                        ignore=shutil.ignore_patterns("__pycache__"))
        arguments = [os.path.join(scripts, os.path.basename(sys.argv[0])), *sys.argv[1:]]
        for index in copied_arguments:
            copy = os.path.join(scratch, f"argument-{index}")
            shutil.copytree(sys.argv[index], copy)
            arguments[index] = copy
        _readable_by_all(scratch)
        status = subprocess.run([sys.executable, "-B", *arguments], env=dict(os.environ, **{INSIDE: "1"})).returncode
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    sys.exit(status)
