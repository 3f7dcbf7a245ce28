"""The Japanese input method mozc under the two engines a desktop runs it in, fcitx5 and ibus,
each started on the session bus of the user the test runs as and stopped with every mozc process
it left behind."""

import os
import subprocess

import dbus

from drill import expect_equal, wait_until


def bus_has(name):
    return dbus.SessionBus().get_object("org.freedesktop.DBus", "/").NameHasOwner(
        name, dbus_interface="org.freedesktop.DBus")


def stop_mozc():
    """mozc's server and renderer outlive the engine that started them; ours carry this session's
    HOME."""
    home = f"HOME={os.environ['HOME']}".encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline, open(f"/proc/{pid}/environ", "rb") as environ:
                if cmdline.read().startswith(b"/usr/lib/mozc/") and home in environ.read().split(b"\0"):
                    os.kill(int(pid), 15)
        except OSError:
            pass


class Fcitx5:
    name = "fcitx5"
    im_module = "fcitx"
    # Its own window, with the suggestions for what is being composed.
    candidate_window = "Fcitx5 Input Window"

    def __init__(self):
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "fcitx5")
        os.makedirs(config)
        # One group: the plain layout when off, mozc when on.
        with open(os.path.join(config, "profile"), "w") as profile:
            profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n"
                          "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                          "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n[GroupOrder]\n0=Default\n")
        # The name of the engine, shown for a moment when it is switched, would sit on the window.
        with open(os.path.join(config, "config"), "w") as settings:
            settings.write("[Behavior]\nShowInputMethodInformation=False\n")
        self.log = open(os.path.join(os.environ["HOME"], "fcitx5.log"), "w")
        # Started here rather than by the bus on first use, so that it is ours to stop.
        self.process = subprocess.Popen(["fcitx5", "--disable=wayland,waylandim"], stdout=self.log,
                                        stderr=subprocess.STDOUT)
        wait_until("fcitx5 on the session bus", lambda: bus_has("org.fcitx.Fcitx5"))

    def state(self):
        return subprocess.run(["fcitx5-remote"], capture_output=True, text=True).stdout.strip()

    def switch(self, on):
        # Acts on the input context that has the focus: the program's window.
        subprocess.run(["fcitx5-remote", "-o" if on else "-c"], check=True)
        wait_until(f"fcitx5 {'on' if on else 'off'}", lambda: self.state() == ("2" if on else "1"))
        if on:
            expect_equal(self.engine(), "mozc", "fcitx5's engine when on")

    def engine(self):
        return subprocess.run(["fcitx5-remote", "-n"], capture_output=True, text=True).stdout.strip()

    def close(self):
        self.process.terminate()
        self.process.wait()
        stop_mozc()
        self.log.close()


class Ibus:
    name = "ibus"
    im_module = "ibus"
    # Without ibus's panel, mozc draws the candidate list in a renderer window of its own.
    candidate_window = "mozc_renderer"
    engines = {True: "mozc-jp", False: "xkb:us::eng"}

    def __init__(self):
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "mozc")
        os.makedirs(config)
        # ibus-mozc starts in direct input unless told otherwise.
        with open(os.path.join(config, "ibus_config.textproto"), "w") as settings:
            settings.write('engines {\n  name: "mozc-jp"\n  longname: "Mozc"\n  layout: "default"\n'
                           '  layout_variant: ""\n  layout_option: ""\n  rank: 80\n}\nactive_on_launch: True\n')
        self.log = open(os.path.join(os.environ["HOME"], "ibus.log"), "w")
        self.process = subprocess.Popen(["ibus-daemon", "--panel=disable", "--emoji-extension=disable"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        wait_until("ibus on the session bus", lambda: bus_has("org.freedesktop.IBus"))
        wait_until("mozc among ibus's engines", lambda: "mozc-jp" in subprocess.run(
            ["ibus", "list-engine", "--name-only"], capture_output=True, text=True).stdout.split())

    def engine(self):
        return subprocess.run(["ibus", "engine"], capture_output=True, text=True).stdout.strip()

    def switch(self, on):
        # It exits with 1 on the switch to mozc although the switch is made: the engine it then
        # reports is what counts.
        subprocess.run(["ibus", "engine", self.engines[on]])
        wait_until(f"ibus engine {self.engines[on]}", lambda: self.engine() == self.engines[on])

    def close(self):
        self.process.terminate()
        self.process.wait()
        stop_mozc()
        self.log.close()


ENGINES = {engine.name: engine for engine in (Fcitx5, Ibus)}
