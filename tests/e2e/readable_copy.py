"""The test scripts and the files they serve, copied where an unprivileged user can read them.

The checkout may sit in a folder only its owner can enter, so the user a test drops to (see
player_session) could not run a script from it. `run_from_copy()` hands that user a copy of the test
scripts and of the folders named on the command line, in a scratch folder of its own; the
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


def _all_but_scripts(folder, names):
    return [n for n in names if n == "__pycache__" or not (n.endswith(".py") or os.path.isdir(os.path.join(folder, n)))]


def run_from_copy(*copied_arguments):
    """Inside the copy, returns at once. Outside, copies the scripts of the test folders (the
    running script's and its neighbours) and the folders sys.argv[i] names, for each i in `copied_arguments`, into a scratch folder, runs the
    copy of the script with those arguments naming the copies, removes the folder and exits with
    the copy's status."""
    if os.environ.get(INSIDE) == "1":
        return
    scratch = tempfile.mkdtemp(prefix="readable-")
    try:
        script = os.path.abspath(sys.argv[0])
        here = os.path.dirname(script)
        tests = os.path.join(scratch, "tests")
        # Every test folder's scripts, for the helpers the script takes from its neighbours.
        shutil.copytree(os.path.dirname(here), tests, ignore=_all_but_scripts)
        arguments = [os.path.join(tests, os.path.basename(here), os.path.basename(script)), *sys.argv[1:]]
        for index in copied_arguments:
            copy = os.path.join(scratch, f"argument-{index}")
            shutil.copytree(sys.argv[index], copy)
            arguments[index] = copy
        _readable_by_all(scratch)
        status = subprocess.run([sys.executable, "-B", *arguments], env=dict(os.environ, **{INSIDE: "1"})).returncode
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    sys.exit(status)
