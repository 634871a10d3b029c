"""Drives the real game binary in a private X server: start it, find its window, read its pixels,
click and type through XTEST, and close it the way a window manager does."""

import json
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SCREEN_SIZE = (1920, 1080)
DISPLAYS = range(90, 141)
WINDOW_NAME = "^Tarnwick"
START_TIMEOUT = 20.0  # seconds from exec to a visible window
CLOSE_TIMEOUT = 1.0  # seconds from WM_DELETE_WINDOW to the process's exit

# Regular expressions of output lines judged harmless, each with its reason; every other line the game prints
# fails its test. None so far: under Xvfb, with no sound device and a private XDG_RUNTIME_DIR, the game prints
# nothing in any of these scenarios.
HARMLESS = []

TOOLS = ("Xvfb", "xdpyinfo", "xwininfo", "xdotool", "import", "xprop")
RED = (255, 0, 0)


def layout():
    """The stored layout: {"form": {...}, "controls": {name: control}}."""
    with open(os.path.join(REPO, "resources", "layout.json"), encoding="utf-8") as f:
        data = json.load(f)
    return {"form": data["form"], "controls": {c["name"]: c for c in data["controls"]}}


def centre(control):
    """A control's centre in client pixels, halves dropped."""
    return (control["left"] + control["width"] // 2, control["top"] + control["height"] // 2)


def near(rgb, expected, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, expected))


def dark(rgb, limit=80):
    return max(rgb) <= limit


def red_runs(picture, y, left, right):
    """The lengths of the runs of pure red pixels in row y between left and right (right excluded)."""
    runs, length = [], 0
    for x in range(left, right):
        if picture.pixel(x, y) == RED:
            length += 1
        elif length:
            runs.append(length)
            length = 0
    return runs + [length] if length else runs


def widest_red_run(picture, rows, left, right):
    """The widest pure red run over the given rows: a circle's diameter where labels cover part of some rows."""
    return max((max(red_runs(picture, y, left, right), default=0) for y in rows), default=0)


def red_centroid(picture, left, top, right, bottom):
    """Mean position of the pure red pixels in the client rectangle and their count, or None without any."""
    n = sx = sy = 0
    for (x, y), rgb in picture.pixels(left, top, right, bottom):
        if rgb == RED:
            n, sx, sy = n + 1, sx + x, sy + y
    return (sx / n, sy / n, n) if n else None


def dark_mask(picture, left, top, width, height):
    """The set of dark pixels of a client rectangle, in coordinates relative to its corner: drawn text."""
    return frozenset((x - left, y - top) for (x, y), rgb in picture.pixels(left, top, left + width, top + height)
                     if dark(rgb))


def shots_dir():
    path = os.environ.get("TARNWICK_E2E_SHOTS") or os.path.join(tempfile.gettempdir(), "tarnwick-e2e-shots")
    os.makedirs(path, exist_ok=True)
    return path


def run(args, env, timeout=10.0, check=True):
    done = subprocess.run(args, env=env, capture_output=True, timeout=timeout)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    return done


class XServer:
    """A private Xvfb on the first free display of DISPLAYS."""

    def __init__(self, size=SCREEN_SIZE):
        self.size = size
        self.process = None
        self.display = None
        self.runtime_dir = tempfile.mkdtemp(prefix="tarnwick-xdg-")
        self.data_dir = tempfile.mkdtemp(prefix="tarnwick-data-")  # the player's records stay in the test

    def start(self):
        for number in DISPLAYS:
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            if self._try(number):
                self.display = f":{number}"
                run(["xdpyinfo"], self.env())
                return self
        raise RuntimeError(f"no free X display in :{DISPLAYS.start}..:{DISPLAYS.stop - 1}")

    def _try(self, number):
        # -displayfd makes the server write its number when it accepts clients, or close the pipe if it dies.
        ready, write_end = os.pipe()
        args = ["Xvfb", f":{number}", "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                "-noreset", "-nolisten", "tcp", "-displayfd", str(write_end)]
        process = subprocess.Popen(args, pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            answer = b""
            deadline = time.monotonic() + 10.0
            while not answer.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([ready], [], [], left)[0]:
                    break
                chunk = os.read(ready, 16)
                if not chunk:
                    break
                answer += chunk
        finally:
            os.close(ready)
        if answer.strip() == str(number).encode():
            self.process = process
            return True
        process.kill()
        process.wait()
        return False

    def env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime_dir,
                   XDG_DATA_HOME=self.data_dir)
        return env

    def stop(self):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
        shutil.rmtree(self.data_dir, ignore_errors=True)


class Picture:
    """An RGB screenshot of the whole screen; pixel() takes client coordinates of the window at origin."""

    def __init__(self, width, height, rgb, origin=(0, 0)):
        self.width, self.height, self.rgb, self.origin = width, height, rgb, origin

    @classmethod
    def from_ppm(cls, data, origin=(0, 0)):
        fields, pos = [], 0
        while len(fields) < 4:
            m = re.compile(rb"\s*(?:#[^\n]*\n\s*)*(\S+)").match(data, pos)
            fields.append(m.group(1))
            pos = m.end()
        magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if magic != b"P6" or maxval != 255:
            raise ValueError(f"not an 8-bit binary PPM: {magic!r} maxval {maxval}")
        pixels = data[pos + 1:pos + 1 + width * height * 3]
        if len(pixels) != width * height * 3:
            raise ValueError("truncated PPM")
        return cls(width, height, pixels, origin)

    def pixel(self, x, y):
        sx, sy = x + self.origin[0], y + self.origin[1]
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            raise IndexError(f"client pixel ({x}, {y}) lies off the screen")
        i = (sy * self.width + sx) * 3
        return tuple(self.rgb[i:i + 3])

    def pixels(self, left, top, right, bottom):
        """Every pixel of the client rectangle, right and bottom excluded, as ((x, y), rgb)."""
        for y in range(top, bottom):
            for x in range(left, right):
                yield (x, y), self.pixel(x, y)

    def save(self, name):
        """Writes the screenshot as NAME.png into the shots folder and returns its path."""
        path = os.path.join(shots_dir(), f"{name}.png")
        rows = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(rows, 6)))
            f.write(chunk(b"IEND", b""))
        print(f"screenshot: {path}", file=sys.stderr)
        return path


class Geometry:
    """A window's client area on the screen, from xwininfo: inside its X border, if it has one."""

    def __init__(self, xwininfo_output):
        values = dict(re.findall(r"^\s*([A-Z][\w -]*?):\s+(-?\d+)\s*$", xwininfo_output, re.M))
        border = int(values["Border width"])
        self.x = int(values["Absolute upper-left X"]) + border
        self.y = int(values["Absolute upper-left Y"]) + border
        self.width, self.height = int(values["Width"]), int(values["Height"])

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


class Game:
    """One run of the binary in an X server, its output captured in files."""

    def __init__(self, xserver, binary=None, args=()):
        self.xserver = xserver
        self.env = xserver.env()
        self.binary = binary or os.environ["TARNWICK_BIN"]
        self.args = list(args)
        self.process = None
        self.window = None
        self.returncode = None
        self.stdout = tempfile.TemporaryFile()
        self.stderr = tempfile.TemporaryFile()

    def start(self):
        self.process = subprocess.Popen([self.binary, *self.args], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.stdout, stderr=self.stderr)
        self.window = self._find_window()
        return self

    def _find_window(self):
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"the game exited with {self.process.returncode} before showing a window:\n"
                                   + "\n".join(self.output()))
            found = self.xdotool("search", "--onlyvisible", "--name", WINDOW_NAME, check=False)
            ids = found.stdout.split()
            if ids:
                return int(ids[0])
            time.sleep(0.05)
        raise RuntimeError(f"no visible window named {WINDOW_NAME!r} within {START_TIMEOUT} s")

    def xdotool(self, *args, check=True):
        done = run(["xdotool", *map(str, args)], self.env, check=check)
        done.stdout = done.stdout.decode(errors="replace")
        return done

    def running(self):
        return self.process.poll() is None

    def title(self):
        return self.xdotool("getwindowname", self.window).stdout.rstrip("\n")

    def geometry(self):
        return Geometry(run(["xwininfo", "-id", str(self.window)], self.env).stdout.decode(errors="replace"))

    def screenshot(self):
        """The whole screen now, addressed in the window's client coordinates."""
        g = self.geometry()
        data = run(["import", "-window", "root", "-depth", "8", "ppm:-"], self.env).stdout
        return Picture.from_ppm(data, origin=(g.x, g.y))

    def wait_for(self, condition, what, timeout=10.0):
        """Screenshots until condition(picture) holds; the last picture, or failure naming what."""
        deadline = time.monotonic() + timeout
        while True:
            picture = self.screenshot()
            if condition(picture):
                return picture
            if time.monotonic() > deadline:
                path = picture.save(f"timeout-{int(time.time())}")
                raise AssertionError(f"not seen within {timeout} s: {what} (screen in {path})")
            time.sleep(0.05)

    def settled(self, timeout=10.0):
        """A screenshot equal to the one before it, once the window stopped changing."""
        previous = self.screenshot()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            time.sleep(0.1)
            picture = self.screenshot()
            if picture.rgb == previous.rgb:
                return picture
            previous = picture
        raise AssertionError(f"the screen kept changing for {timeout} s")

    def click(self, x, y, button=1):
        """Moves the pointer to client pixel (x, y) and clicks there through XTEST."""
        self.move(x, y)
        self.xdotool("click", button)

    def move(self, x, y):
        # mousemove --sync never returns when the pointer is already there, so poll the pointer instead.
        g = self.geometry()
        target = f"x:{g.x + x} y:{g.y + y} "
        self.xdotool("mousemove", g.x + x, g.y + y)
        deadline = time.monotonic() + 5.0
        while not self.xdotool("getmouselocation").stdout.startswith(target):
            if time.monotonic() > deadline:
                raise RuntimeError(f"the pointer did not reach client pixel ({x}, {y})")
            time.sleep(0.01)

    def move_window(self, x, y):
        # --sync never returns when nothing changes, so poll the geometry instead.
        self.xdotool("windowmove", self.window, x, y)
        self._await_geometry(lambda g: (g.x, g.y) == (x, y), f"the window did not move to {x}, {y}")

    def resize(self, width, height):
        """Gives the window a new size, as a window manager would on a drag of its border."""
        self.xdotool("windowsize", self.window, width, height)
        self._await_geometry(lambda g: (g.width, g.height) == (width, height),
                             f"the window did not take the size {width} x {height}")

    def _await_geometry(self, condition, failure, timeout=5.0):
        deadline = time.monotonic() + timeout
        while not condition(self.geometry()):
            if time.monotonic() > deadline:
                raise RuntimeError(f"{failure}: {self.geometry()}")
            time.sleep(0.02)

    def property(self, name):
        """xprop's text for one property of the window, e.g. "_NET_WM_ICON(CARDINAL) = ..." or "...: not found."."""
        return run(["xprop", "-id", str(self.window), name], self.env).stdout.decode(errors="replace")

    def focus(self):
        self.xdotool("windowfocus", "--sync", self.window)

    def key(self, *names):
        """Presses and releases keys (xdotool names: Up, z, KP_Begin) in the focused window."""
        self.focus()
        self.xdotool("key", *names)

    def keydown(self, name):
        self.focus()
        self.xdotool("keydown", name)

    def keyup(self, name):
        self.xdotool("keyup", name)

    def close(self, timeout=CLOSE_TIMEOUT):
        """Sends WM_DELETE_WINDOW and waits for the exit; the exit code, or None if still running."""
        sent = time.monotonic()
        run([os.environ["XCLOSE"], str(self.window)], self.env)
        code = self.wait(timeout)
        print(f"exit code {code} {time.monotonic() - sent:.3f} s after WM_DELETE_WINDOW", file=sys.stderr)
        return code

    def wait(self, timeout):
        try:
            self.returncode = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None
        return self.returncode

    def stop(self):
        if self.process and self.running():
            self.process.kill()
            self.process.wait()
        self.stdout.close()
        self.stderr.close()

    def output(self):
        """Every line the game wrote to its output and error streams so far."""
        lines = []
        for f in (self.stdout, self.stderr):
            f.seek(0)
            lines += f.read().decode(errors="replace").splitlines()
        return lines

    def unexpected_output(self):
        return [line for line in self.output() if not any(re.search(p, line) for p in HARMLESS)]


class GameTestCase(unittest.TestCase):
    """Each test gets a fresh X server of SCREEN size and a freshly started game in self.game."""

    SCREEN = SCREEN_SIZE

    @classmethod
    def setUpClass(cls):
        missing = [t for t in TOOLS if not shutil.which(t)]
        missing += [v for v in ("TARNWICK_BIN", "XCLOSE") if not os.environ.get(v)]
        if missing:
            raise RuntimeError(f"the real-window tests need: {', '.join(missing)}")

    def setUp(self):
        self.xserver = XServer(self.SCREEN).start()
        self.addCleanup(self.xserver.stop)
        self.game = Game(self.xserver)
        self.addCleanup(self.game.stop)
        self.game.start()

    def tearDown(self):
        self.assertEqual(self.game.unexpected_output(), [], "the game printed lines not judged harmless")

    def assertColour(self, rgb, expected, where, tolerance=24):
        self.assertTrue(near(rgb, expected, tolerance), f"{where}: RGB{rgb}, expected about RGB{expected}")

    def assertClosesCleanly(self):
        code = self.game.close()
        self.assertIsNotNone(code, f"still running {CLOSE_TIMEOUT} s after WM_DELETE_WINDOW")
        self.assertEqual(code, 0)
