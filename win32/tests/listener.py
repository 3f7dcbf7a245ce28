"""The listener, a helper program that hears what a screen reader is handed: started in the tests'
Wine before the drill, it reports every name, value and live-region change of any window, with
the accessible name read as a screen reader reads it (AccessibleObjectFromEvent), and reads an
open message box through its accessible object. MOJIPON_LISTENER names the built program."""

import os
import subprocess
import threading
import time

from wine_desktop import WINE, decoded_utf8, wait_for, wine_environment


class Event:
    def __init__(self, fields, arrived):
        self.time, self.kind, self.window = int(fields[1]), fields[2], int(fields[3], 16)
        self.window_class, self.control = fields[4], int(fields[5])
        self.name = decoded_utf8(fields[6])
        self.arrived = arrived

    def __repr__(self):
        return f"Event({self.kind}, {self.window_class} {self.control}, {self.name!r})"


class Listener:
    def __init__(self):
        """Starts the listener in the tests' Wine and waits until it is hooked."""
        self.events, self.answers = [], []
        self.ready = threading.Event()
        self.process = subprocess.Popen([WINE, os.environ["MOJIPON_LISTENER"]],
                                        env=wine_environment(os.environ["DISPLAY"]),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, encoding="ascii")
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        if not self.ready.wait(60):
            self.close()
            raise AssertionError("the listener never said it was ready")

    def read(self):
        for line in self.process.stdout:
            fields, arrived = line.split(), time.monotonic()
            if fields == ["ready"]:
                self.ready.set()
            elif fields and fields[0] == "event":
                self.events.append(Event(fields, arrived))
            elif fields:
                self.answers.append(fields)

    def close(self):
        """Ends the listener, if the end of the drill's Wine has not already."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.reader.join(10)
        self.process.stdin.close()
        self.process.stdout.close()

    def box(self):
        """The open message box as a screen reader reads it: (title, names inside), or None."""
        asked = len(self.answers)
        self.process.stdin.write("box\n")
        self.process.stdin.flush()
        answer = wait_for(lambda: self.answers[asked] if len(self.answers) > asked else None,
                          "the listener's answer")
        return None if answer[0] == "none" else (decoded_utf8(answer[1]),
                                                 [decoded_utf8(field) for field in answer[2:]])

    def live_regions(self, since=0):
        """The live-region changes heard, from the `since`th event on."""
        return [event for event in self.events[since:] if event.kind == "liveregionchanged"]
