"""The page in Chromium, WebKitGTK (MiniBrowser) or Firefox ESR, each started as a person starts
it, watched from inside: the test's copy of the site loads a probe script of its own before the
page's scripts (same origin, so the page's Content-Security-Policy lets it in), which reports to
the test's server what the page shows and the events its typing field is given, and does the few
things asked of it. Keys come from outside (xdotool) or as synthetic events from the probe, so one
harness serves the three engines alike, with no browser driver."""

import http.server
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading

from waiting import wait_for

ENGINES = ("chromium", "webkit", "firefox")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "probe.js")
IDLE_LETTER = "？"


class ProbedSite:
    """The site copied with the probe in its page, served on 127.0.0.1; the probe's latest report,
    the field events it saw, and commands queued for it."""

    def __init__(self, site):
        self.folder = tempfile.mkdtemp(prefix="probed-site-")
        shutil.copytree(site, self.folder, dirs_exist_ok=True)
        shutil.copy(PROBE, self.folder)
        index = os.path.join(self.folder, "index.html")
        with open(index, encoding="utf-8") as file:
            page = file.read()
        first_script = page.index("<script ")
        with open(index, "w", encoding="utf-8") as file:
            file.write(page[:first_script] + '<script src="probe.js"></script>\n' + page[first_script:])
        self.state = {"ready": False}
        self.events = []
        self.replayed = queue.Queue()
        self.commands = queue.Queue()
        self._lock = threading.Lock()
        probed = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=probed.folder, **kwargs)

            def do_POST(self):
                report = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
                probed._take(report)
                try:
                    command = probed.commands.get_nowait()
                except queue.Empty:
                    self.send_response(204)
                    self.end_headers()
                    return
                body = json.dumps(command).encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def end_headers(self):
                # Each load takes the test's copy as it is now.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def _take(self, report):
        with self._lock:
            if "state" in report:
                self.state = report["state"]
                self.events.extend(report["events"])
            if "replayed" in report:
                self.replayed.put(report["replayed"])

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.folder, ignore_errors=True)

    # What the page shows, as the probe last reported it (every 40 ms or so).
    def shown(self, key):
        with self._lock:
            return self.state.get(key)

    def lines(self):
        return tuple(self.shown("lines") or ())

    def counts(self):
        """Hits and misses, as the lines show them."""
        return counts_of(self.lines())

    def take_events(self):
        with self._lock:
            taken, self.events = self.events, []
        return taken

    def ask(self, name, **details):
        self.commands.put({"name": name, **details})

    def wait_ready(self, timeout=30.0):
        wait_for(lambda: self.shown("ready") and self.lines()[0] == IDLE_LETTER, "the page loaded, idle",
                 timeout=timeout)

    def reload(self):
        old = self.shown("load")
        self.ask("reload")
        wait_for(lambda: self.shown("load"), "the page loaded again", accept=lambda load: load != old)
        self.wait_ready()

    def replay(self, rows, timeout=30.0):
        self.ask("replay", rows=rows)
        return self.replayed.get(timeout=timeout)


def counts_of(lines):
    hits, misses = (int("".join(filter(str.isdigit, line)) or 0) for line in lines[1:3])
    return hits, misses


def command(engine, url, profile, headless, flags=()):
    """The command line that opens `url` in `engine` with a fresh profile in `profile`."""
    if engine == "chromium":
        return ["chromium", f"--user-data-dir={profile}", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--window-size=800,600",
                *(["--headless=new"] if headless else []), *(["--no-sandbox"] if os.geteuid() == 0 else []),
                *flags, url]
    if engine == "firefox":
        # -no-remote: a profile of its own, never a window of another running Firefox.
        return ["firefox-esr", "-no-remote", "-profile", profile, *(["--headless"] if headless else []),
                *flags, url]
    if engine == "webkit":
        # MiniBrowser has no headless mode: it always needs the display the test gives it.
        return [MINIBROWSER, *flags, url]
    raise ValueError(f"no such engine: {engine}")


class Browser:
    """One engine showing `url`, started as a person starts it; its X window activated when it
    has one on show."""

    def __init__(self, engine, url, headless=False, flags=(), log=None):
        self.engine = engine
        self.profile = tempfile.mkdtemp(prefix=f"{engine}-profile-")
        self.process = subprocess.Popen(command(engine, url, self.profile, headless, flags),
                                        stdout=log or subprocess.DEVNULL, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL)
        self.window = None
        if not headless:
            self.window = wait_for(self._window, f"{engine}'s window on show", timeout=30)
            subprocess.run(["xdotool", "windowactivate", "--sync", self.window], check=True)

    def _window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "."],
                               capture_output=True, text=True).stdout.split()
        return found[-1] if found else None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
