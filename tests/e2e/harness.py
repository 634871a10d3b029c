# SPDX-License-Identifier: MIT
"""Drives the real game binary on a private desktop (a bare X server, one with openbox, weston on one, a HiDPI
screen): start it, find its window, read its pixels, click and type through XTEST, and close it the way the
desktop does."""

import faulthandler
import os
import re
import resource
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
CLOSE_TIMEOUT = 3.0  # seconds from the close request to the exit: a hang, not a speed (idle it takes 7-20 ms)

# Regular expressions of output lines judged harmless, each with its reason; every other line the game prints
# fails its test. None so far: on each desktop, with no sound device and a private XDG_RUNTIME_DIR, the game
# prints nothing in any of these scenarios.
HARMLESS = []

TOOLS = ("Xvfb", "xdpyinfo", "xwininfo", "xdotool", "import", "xprop")
GREEN = (128, 255, 0)  # the posts' fill, 65408 = 0x00FF80
RED = (255, 0, 0)


def layout():
    """The window as described (tests/data/described_layout.tsv, not the stored layout under test):
    {"form": {"clientWidth", "clientHeight"}, "controls": {name: {"name", "kind", "left", "top", "width", "height"}}}."""
    with open(os.path.join(REPO, "tests", "data", "described_layout.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    fields = rows[0]
    controls = [dict(zip(fields, row)) for row in rows[1:]]
    for c in controls:
        for key in ("left", "top", "width", "height"):
            c[key] = int(c[key])
    form = controls.pop(0)
    return {"form": {"clientWidth": form["width"], "clientHeight": form["height"]},
            "controls": {c["name"]: c for c in controls}}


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


def project_version():
    """The version the build gives the program, from the one place it is kept."""
    with open(os.path.join(REPO, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(\w+ VERSION ([\d.]+)", f.read()).group(1)


def shots_dir():
    path = os.environ.get("TARNWICK_E2E_SHOTS") or os.path.join(tempfile.gettempdir(), "tarnwick-e2e-shots")
    os.makedirs(path, exist_ok=True)
    return path


def limit_memory():
    """In a child before it starts the game: the address-space limit the build gives each test, so that a runaway
    allocation ends the game rather than the machine (the browser's own reservations leave the test itself unlimited)."""
    limit = int(os.environ.get("TARNWICK_TEST_LIMIT") or 0)
    if limit:
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def run(args, env, timeout=10.0, check=True):
    done = subprocess.run(args, env=env, capture_output=True, timeout=timeout)
    if check and done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    return done


class XServer:
    """A private Xvfb on the first free display of DISPLAYS: the bare desktop, without a window manager. Each
    desktop says how the game runs on it, how its window is found, pointed at and closed."""

    scale = 1  # device pixels per design pixel

    def __init__(self, size=SCREEN_SIZE):
        self.size = size
        self.process = None
        self.display = None
        self.runtime_dir = tempfile.mkdtemp(prefix="tarnwick-xdg-")
        self.data_dir = tempfile.mkdtemp(prefix="tarnwick-data-")  # the player's records stay in the test
        self.config_dir = tempfile.mkdtemp(prefix="tarnwick-config-")  # and the player's settings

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
        """The environment of the tools that drive and read the screen."""
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime_dir,
                   XDG_DATA_HOME=self.data_dir, XDG_CONFIG_HOME=self.config_dir)
        return env

    def game_env(self):
        """The game's environment: the desktop a player would give it."""
        return self.env()

    def find_window(self, game):
        """The X window that shows the game: its own, on an X11 desktop."""
        found = game.xdotool("search", "--onlyvisible", "--name", WINDOW_NAME, check=False)
        ids = found.stdout.split()
        return int(ids[0]) if ids else None

    def client_geometry(self, game):
        return Geometry(run(["xwininfo", "-id", str(game.window)], self.env()).stdout.decode(errors="replace"))

    def pointer_to(self, game, x, y):
        """Moves the pointer to screen pixel (x, y)."""
        # mousemove --sync never returns when the pointer is already there, so poll the pointer instead.
        target = f"x:{x} y:{y} "
        game.xdotool("mousemove", x, y)
        deadline = time.monotonic() + 5.0
        while not game.xdotool("getmouselocation").stdout.startswith(target):
            if time.monotonic() > deadline:
                raise RuntimeError(f"the pointer did not reach screen pixel ({x}, {y})")
            time.sleep(0.01)

    def focus(self, game):
        """Gives the game's window the keyboard focus."""
        game.xdotool("windowfocus", "--sync", game.window)

    def request_close(self, game):
        """Asks the game's window to close as the desktop's close button does."""
        run([os.environ["XCLOSE"], str(game.window)], self.env())

    def stop(self):
        stop_process(self.process)
        self.process = None
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
        shutil.rmtree(self.data_dir, ignore_errors=True)
        shutil.rmtree(self.config_dir, ignore_errors=True)


def stop_process(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_until(condition, what, timeout=10.0, process=None, log=None):
    """Polls condition() until it holds; fails naming what, or at once if process has died."""
    deadline = time.monotonic() + timeout
    while not condition():
        if process is not None and process.poll() is not None:
            raise RuntimeError(f"{what}: the process exited with {process.returncode}" + read_log(log))
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what}: not within {timeout} s" + read_log(log))
        time.sleep(0.05)


def read_log(log):
    if log is None:
        return ""
    log.seek(0)
    return "\n" + log.read().decode(errors="replace")


class OpenboxServer(XServer):
    """A private Xvfb with openbox: a real X11 window manager that frames, places and closes windows."""

    def start(self):
        super().start()
        self.wm_log = tempfile.TemporaryFile()
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(), stdin=subprocess.DEVNULL,
                                   stdout=self.wm_log, stderr=subprocess.STDOUT)
        wait_until(lambda: "window id #" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env(),
                                                check=False).stdout.decode(), "openbox managing the screen",
                   process=self.wm, log=self.wm_log)
        return self

    def frame_extents(self, game):
        """_NET_FRAME_EXTENTS of the game's window: left, right, top, bottom."""
        text = game.property("_NET_FRAME_EXTENTS")
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", text)
        return tuple(map(int, m.groups())) if m else None

    def request_close(self, game):
        run([os.environ["XCLOSE"], "--via-wm", str(game.window)], self.env())

    def stop(self):
        stop_process(getattr(self, "wm", None))
        if hasattr(self, "wm_log"):
            self.wm_log.close()
        super().stop()


class HiDpiServer(XServer):
    """A 4K screen with the toolkit scaling everything by two, as a HiDPI desktop sets it."""

    scale = 2

    def game_env(self):
        env = super().game_env()
        env["QT_SCALE_FACTOR"] = "2"
        return env


class WestonServer(XServer):
    """Weston, Debian's reference Wayland compositor, drawing into an X window of a private Xvfb; the game
    runs on it as a native Wayland client. Screenshots and input go through the Xvfb."""

    OUTPUT = (1600, 1000)  # the compositor's output, at the Xvfb's top left corner
    OPTIONS = ()  # more of weston's options

    def __init__(self, size=SCREEN_SIZE):
        super().__init__(size)
        self.origin = None

    def start(self):
        super().start()
        self.socket = f"tarnwick-{self.display[1:]}"
        self.compositor_log = tempfile.TemporaryFile()
        args = ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={self.OUTPUT[0]}",
                f"--height={self.OUTPUT[1]}", f"--socket={self.socket}", "--no-config", *self.OPTIONS]
        self.compositor = subprocess.Popen(args, env=self.env(), stdin=subprocess.DEVNULL,
                                           stdout=self.compositor_log, stderr=subprocess.STDOUT)
        wait_until(lambda: self.output_window() is not None, "weston's output window",
                   process=self.compositor, log=self.compositor_log)
        # The keyboard stays with the output window whatever the pointer does: weston takes the keyboard focus
        # from its clients whenever its window loses the X focus.
        run(["xdotool", "windowfocus", "--sync", str(self.output_window())], self.env())
        return self

    def focus(self, game):
        """Nothing: weston gives the keyboard to the window it shows or that was clicked last."""

    def output_window(self):
        found = run(["xdotool", "search", "--class", "^weston"], self.env(), check=False)
        ids = found.stdout.split()
        return int(ids[0]) if ids else None

    def game_env(self):
        env = {k: v for k, v in self.env().items() if k != "DISPLAY"}
        env.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        return env

    def find_window(self, game):
        """The compositor's output window, once the game's posts show in it; the client area is located by
        the posts' fill, whose top left corner lies one pixel inside the top and leftmost posts' boxes."""
        data = run(["import", "-window", "root", "-depth", "8", "ppm:-"], self.env()).stdout
        corner = green_corner(Picture.from_ppm(data))
        if corner is None:
            return None
        posts = [c for name, c in layout()["controls"].items() if re.fullmatch(r"Shape\d+", name)]
        design = (min(c["left"] for c in posts) + 1, min(c["top"] for c in posts) + 1)
        self.origin = (corner[0] - design[0], corner[1] - design[1])
        return self.output_window()

    def client_geometry(self, game):
        g = Geometry.__new__(Geometry)
        form = layout()["form"]
        g.x, g.y, g.width, g.height = *self.origin, form["clientWidth"], form["clientHeight"]
        return g

    def pointer_to(self, game, x, y):
        # Weston turns the X pointer's motion into relative motion: pin its cursor in the corner first.
        for point in ((self.OUTPUT[0] - 1, self.OUTPUT[1] - 1), (0, 0), (x, y)):
            super().pointer_to(game, *point)

    def request_close(self, game):
        """Clicks the close button of the frame the toolkit draws: weston never asks a client to close."""
        x, y = self.origin
        game.xdotool("mousemove", 0, 0)  # a fresh pointer path, whatever was clicked before
        self.pointer_to(game, x + layout()["form"]["clientWidth"] + CLOSE_BUTTON[0], y + CLOSE_BUTTON[1])
        time.sleep(0.2)  # as a hand rests before it clicks: the frame has seen the pointer arrive
        game.xdotool("click", 1)

    def stop(self):
        stop_process(getattr(self, "compositor", None))
        if hasattr(self, "compositor_log"):
            self.compositor_log.close()
        super().stop()


class XWaylandServer(WestonServer):
    """Weston with XWayland: the game as an X11 client of a Wayland session, as when it is told to use X11.
    Weston starts the X server when the first client connects; its own window manager frames the window."""

    OPTIONS = ("--xwayland",)

    def start(self):
        super().start()

        def display():
            self.compositor_log.seek(0)
            m = re.search(rb"xserver listening on display (:\d+)", self.compositor_log.read())
            return m and m.group(1).decode()
        wait_until(display, "weston's XWayland display", process=self.compositor, log=self.compositor_log)
        self.xwayland = display()
        return self

    def game_env(self):
        env = {k: v for k, v in self.env().items() if k != "WAYLAND_DISPLAY"}
        env.update(DISPLAY=self.xwayland, QT_QPA_PLATFORM="xcb")
        return env

    def request_close(self, game):
        """WM_DELETE_WINDOW to the game's window on the XWayland display, as weston's close button sends it."""
        env = {**self.env(), "DISPLAY": self.xwayland}
        # The toolkit's hidden helper windows carry the title too; the game's window is the one that takes it.
        windows = run(["xdotool", "search", "--name", WINDOW_NAME], env).stdout.split()
        if not any(run([os.environ["XCLOSE"], w.decode()], env, check=False).returncode == 0 for w in windows):
            raise RuntimeError(f"no window named {WINDOW_NAME!r} on {self.xwayland} takes WM_DELETE_WINDOW")


# The centre of the close button in the toolkit's own frame on Wayland, from the client area's top right corner.
CLOSE_BUTTON = (-14, -15)


def green_corner(picture):
    """The top left corner of the box around every pure green pixel on the screen, or None without any."""
    pattern = bytes(GREEN)
    xs, ys = [], []
    i = picture.rgb.find(pattern)
    while i >= 0:
        if i % 3 == 0:
            xs.append(i // 3 % picture.width)
            ys.append(i // 3 // picture.width)
        i = picture.rgb.find(pattern, i + 1)
    return (min(xs), min(ys)) if xs else None


class Picture:
    """An RGB screenshot of the whole screen; pixel() takes client coordinates of the window at origin, in
    design pixels of which each is scale device pixels wide."""

    def __init__(self, width, height, rgb, origin=(0, 0), scale=1):
        self.width, self.height, self.rgb, self.origin, self.scale = width, height, rgb, origin, scale

    @classmethod
    def from_ppm(cls, data, origin=(0, 0), scale=1):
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
        return cls(width, height, pixels, origin, scale)

    def pixel(self, x, y):
        sx, sy = x * self.scale + self.origin[0], y * self.scale + self.origin[1]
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

    def __init__(self, xserver, binary=None, args=(), env=None):
        self.xserver = xserver
        self.env = {**xserver.game_env(), **(env or {})}  # the game's; set more before start()
        self.tool_env = xserver.env()
        self.binary = binary or os.environ["TARNWICK_BIN"]
        self.args = list(args)
        self.process = None
        self.window = None
        self.returncode = None
        self.stdout = tempfile.TemporaryFile()
        self.stderr = tempfile.TemporaryFile()

    def start(self):
        self.process = subprocess.Popen([self.binary, *self.args], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.stdout, stderr=self.stderr, preexec_fn=limit_memory)
        self.window = self._find_window()
        return self

    def _find_window(self):
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"the game exited with {self.process.returncode} before showing a window:\n"
                                   + "\n".join(self.output()))
            window = self.xserver.find_window(self)
            if window is not None:
                return window
            time.sleep(0.05)
        raise RuntimeError(f"no visible window named {WINDOW_NAME!r} within {START_TIMEOUT} s")

    def xdotool(self, *args, check=True):
        done = run(["xdotool", *map(str, args)], self.tool_env, check=check)
        done.stdout = done.stdout.decode(errors="replace")
        return done

    def running(self):
        return self.process.poll() is None

    def title(self):
        return self.xdotool("getwindowname", self.window).stdout.rstrip("\n")

    def geometry(self):
        """The client area on the screen, in device pixels."""
        return self.xserver.client_geometry(self)

    def screen_point(self, x, y):
        """Client pixel (x, y) in design pixels as a screen pixel."""
        g, scale = self.geometry(), self.xserver.scale
        return g.x + x * scale, g.y + y * scale

    def screenshot(self):
        """The whole screen now, addressed in the window's client coordinates."""
        g = self.geometry()
        data = run(["import", "-window", "root", "-depth", "8", "ppm:-"], self.tool_env).stdout
        return Picture.from_ppm(data, origin=(g.x, g.y), scale=self.xserver.scale)

    def watch_dark(self, left, top, width, height, seconds):
        """Starts watching a client rectangle for dark pixels; finish() gives [(milliseconds, dark)]."""
        x, y = self.screen_point(left, top)
        scale = self.xserver.scale
        return DarkWatch([os.environ["XSAMPLE"], str(x), str(y), str(width * scale), str(height * scale),
                          str(seconds)], self.tool_env)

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
        self.xserver.pointer_to(self, *self.screen_point(x, y))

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
        return run(["xprop", "-id", str(self.window), name], self.tool_env).stdout.decode(errors="replace")

    def focus(self):
        self.xserver.focus(self)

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
        """Closes the window as the desktop's close button does and waits for the exit; the exit code, or None
        if still running."""
        sent = time.monotonic()
        self.xserver.request_close(self)
        code = self.wait(timeout)
        print(f"exit code {code} {time.monotonic() - sent:.3f} s after the close request", file=sys.stderr)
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


class DarkWatch:
    """A running xsample: the moments a screen rectangle started and stopped holding a dark pixel."""

    def __init__(self, args, env):
        self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)

    def finish(self, timeout=30.0):
        out, err = self.process.communicate(timeout=timeout)
        if self.process.returncode != 0:
            raise RuntimeError(f"xsample failed: {err.decode(errors='replace')}")
        return [(float(ms), dark == "1") for ms, dark in (line.split() for line in out.decode().splitlines())]


def dark_phases(changes):
    """The (start, length) in milliseconds of each phase with a dark pixel that began and ended in changes."""
    phases, since = [], None
    for ms, dark in changes:
        if dark:
            since = ms
        elif since is not None:
            phases.append((since, ms - since))
            since = None
    return phases


class GameTestCase(unittest.TestCase):
    """Each test gets a fresh DESKTOP of SCREEN size and a freshly started game in self.game."""

    SCREEN = SCREEN_SIZE
    DESKTOP = XServer
    GAME_ENV = {}
    HANG_TIMEOUT = 150.0  # seconds: a test that waits on something that never comes ends with its stack by then

    def run(self, result=None):
        faulthandler.dump_traceback_later(self.HANG_TIMEOUT, exit=True)
        try:
            return super().run(result)
        finally:
            faulthandler.cancel_dump_traceback_later()

    @classmethod
    def setUpClass(cls):
        missing = [t for t in TOOLS if not shutil.which(t)]
        missing += [v for v in ("TARNWICK_BIN", "XCLOSE", "XSAMPLE") if not os.environ.get(v)]
        if missing:
            raise RuntimeError(f"the real-window tests need: {', '.join(missing)}")

    def setUp(self):
        self.xserver = self.DESKTOP(self.SCREEN).start()
        self.addCleanup(self.xserver.stop)
        self.game = Game(self.xserver, env=self.GAME_ENV)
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
