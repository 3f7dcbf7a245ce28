"""The real program's window as a window manager frames it: the outer frame, title bar and borders
included, is centred on the screen from the moment it appears, and stays where it appeared."""

import subprocess
import time

from drill import expect, Scenario, step, wait_until

# Long enough for a second placement after the first map to have shown.
WATCH_SECONDS = 1.0


def x_window(process):
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], capture_output=True, text=True
    ).stdout.split()
    return found[0] if len(found) == 1 else None


def frame_of(window):
    """The outer frame (left, top, width, height) on the screen, from the client's place and the
    extents the window manager gives it."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    value = {
        key.strip(): line.split(":", 1)[1].strip()
        for line in info.splitlines()
        if ":" in line
        for key in [line.split(":", 1)[0]]
    }
    extents = subprocess.run(
        ["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=True, capture_output=True, text=True
    ).stdout
    expect("=" in extents, f"the window manager gives no frame extents: {extents!r}")
    left, right, top, bottom = (int(side) for side in extents.split("=", 1)[1].split(","))
    x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
    return (x - left, y - top, int(value["Width"]) + left + right, int(value["Height"]) + top + bottom)


def screen_size():
    root = subprocess.run(["xwininfo", "-root"], check=True, capture_output=True, text=True).stdout
    sizes = {line.split(":")[0].strip(): int(line.split(":")[1]) for line in root.splitlines() if line.strip().startswith(("Width", "Height"))}
    return sizes["Width"], sizes["Height"]


class CentredFrame(Scenario):
    def test_centred_frame(self):
        process = subprocess.Popen([self.program])
        try:
            window = wait_until("mapped window", lambda: x_window(process))
            frames = [wait_until("framed window", lambda: frame_of(window))]
            deadline = time.monotonic() + WATCH_SECONDS
            while time.monotonic() < deadline:
                frames.append(frame_of(window))
                time.sleep(0.02)
            step(f"frame first at {frames[0]}, last at {frames[-1]}")
            expect(all(frame == frames[0] for frame in frames), f"the window moved after it appeared: {sorted(set(frames))}")

            left, top, width, height = frames[0]
            screen_width, screen_height = screen_size()
            centre = (left + width / 2, top + height / 2)
            step(f"frame centre {centre} on a {screen_width}x{screen_height} screen")
            expect(left >= 0 and top >= 0, f"frame at {left},{top}")
            expect(
                abs(centre[0] - screen_width / 2) <= 1 and abs(centre[1] - screen_height / 2) <= 1,
                f"frame centre {centre}, screen centre {(screen_width / 2, screen_height / 2)}",
            )
        finally:
            process.terminate()
            process.wait()
