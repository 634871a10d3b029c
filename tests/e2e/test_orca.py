# SPDX-License-Identifier: MIT
"""The game with Orca, Debian's screen reader, on a real desktop: what Orca would say, read from its debug log while
it runs with a silent speech server (tests/e2e/orca/). Tab to Start, Space, a lap steered round the course to the End
line, a "where am I" during the race, and every announcement the race makes."""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

SESSION = "TARNWICK_ORCA_SESSION"
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, with Orca's modules and pyatspi
HERE = os.path.dirname(os.path.abspath(__file__))
ORCA = os.path.join(HERE, "orca", "run_orca.py")


def orca_cannot_run():
    """Why Orca cannot run here, or None."""
    found = subprocess.run([SYSTEM_PYTHON, "-c", "import importlib.util as u, sys; "
                            "sys.exit(any(u.find_spec(m) is None for m in ('orca', 'pyatspi')))"], capture_output=True)
    return None if found.returncode == 0 else "Orca is not installed: " + found.stderr.decode(errors="replace")


if __name__ == "__main__" and not os.environ.get(SESSION):
    why = orca_cannot_run() if os.path.exists(SYSTEM_PYTHON) else "no " + SYSTEM_PYTHON
    if why:
        print(why, file=sys.stderr)
        sys.exit(77)
    # A session bus of its own, which starts the accessibility bus and its registry on demand.
    os.environ[SESSION] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(__file__), *sys.argv[1:]])

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

sys.path.insert(0, HERE)
from harness import Game, OpenboxServer, layout, read_log  # noqa: E402

ANSWER = 1.0  # seconds within which Orca is to speak after a key during the race: a hang, not a speed
TITLE = "Tarnwick  Version 2.0"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\[?\{| voice=|$)", re.MULTILINE)  # the voice's settings follow


class Orca:
    """Orca in the test's session, its speech read from its log as it comes."""

    def __init__(self, xserver):
        self.prefs = tempfile.mkdtemp(prefix="tarnwick-orca-")
        self.log_path = os.path.join(self.prefs, "debug.out")
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([SYSTEM_PYTHON, ORCA, self.log_path, self.prefs], env=xserver.env(),
                                        stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
        self.read_at = 0
        self.heard = []  # (monotonic time read, utterance)

    def poll(self):
        if not os.path.exists(self.log_path):
            return
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            log.seek(self.read_at)
            text = log.read()
        whole = text[:text.rfind("\n") + 1]  # a line still being written is read next time
        self.read_at += len(whole.encode("utf-8", errors="replace"))
        now = time.monotonic()
        self.heard += [(now, m.group(1)) for m in SPOKEN.finditer(whole)]

    def mark(self):
        self.poll()
        return len(self.heard)

    def wait_for(self, pattern, since, what, timeout=10.0):
        """The first utterance from index since on that matches pattern, and the moment it was read."""
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            for at, said in self.heard[since:]:
                if re.search(pattern, said):
                    return at, said
            if self.process.poll() is not None:
                raise AssertionError(f"{what}: Orca exited with {self.process.returncode}" + read_log(self.output))
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not heard within {timeout} s; heard: {[s for _, s in self.heard[since:]]}")
            time.sleep(0.01)

    def said(self, since, pattern):
        self.poll()
        return [s for _, s in self.heard[since:] if re.search(pattern, s)]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.output.close()


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def enable_screen_reader_flag():
    """Says on the accessibility bus that a screen reader runs, as a desktop does when Orca is switched on: the
    toolkit then opens its bridge."""
    from gi.repository import Gio
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.xserver = OpenboxServer().start()
        self.addCleanup(self.xserver.stop)
        enable_screen_reader_flag()
        self.orca = Orca(self.xserver)
        self.addCleanup(self.orca.stop)
        self.orca.wait_for("Screen reader on", 0, "Orca's start", timeout=20)
        self.game = Game(self.xserver)
        self.addCleanup(self.game.stop)
        self.game.start()
        self.game.focus()
        self.orca.wait_for(re.escape(TITLE), 0, "the window's title on focus")
        self.app = self.find_app()

    def find_app(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "tarnwick":
                    return app
            time.sleep(0.1)
        raise AssertionError("the game is not on the accessibility bus")

    def set_value(self, name, value):
        """Moves a slider as a mouse drag would, through its accessible value."""
        find(self.app, "slider", name).queryValue().currentValue = value

    def key(self, name, expect, what):
        """Presses a key and waits for Orca's answer: how long it took."""
        since = self.orca.mark()
        sent = time.monotonic()
        self.game.xdotool("key", name)
        at, said = self.orca.wait_for(expect, since, what)
        print(f"{what}: {at - sent:.3f} s, {said!r}", file=sys.stderr)

        return at - sent

    def leaked_keys(self):
        """Keys that Orca did not answer within the toolkit's 100 ms, which the toolkit then gave the game."""
        return [line for line in self.game.output() if "QSpiApplication::keyEventError" in line]

    def test_a_lap_heard_with_orca(self):
        # Orca's first flat review walks the whole window before it answers the key, which can take it longer than
        # the toolkit waits: it is done once before the race, where a key handed on moves the focus at most.
        self.key("KP_Up", ".", "flat review before the race")
        for _ in range(8):  # Tab round the window to Start
            if self.orca.said(self.orca.mark() - 1, "^Start push button"):
                break
            self.key("Tab", "push button|slider|text|radio|label|link", "Tab before the race")
        else:
            self.fail("Tab never reached Start")
        race = self.orca.mark()
        leaked_before = self.leaked_keys()
        self.game.xdotool("key", "space")
        self.orca.wait_for("^notification Race started", race, "the race's start", timeout=10)

        # A circle through the top, right and bottom gates back to the End line: straight up 32 pixels to the
        # oval's middle height, then at a turn angle of 13 degrees the Easy bug's 56 pixels wide body turns on a
        # circle of 56 / sin 13° = 249 pixels, about the course oval's.
        self.set_value("Speed", 100)
        time.sleep(0.32)
        self.set_value("Turn Angle", 13)
        time.sleep(2)
        # Flat review from the focus's line (Start, Reset) up to the clock's, which says the time shown.
        self.key("KP_Up", "^Start", "flat review of the focus's line")
        for _ in range(6):
            if self.orca.said(self.orca.mark() - 1, r"\b00:0\d\b"):
                break
            self.key("KP_Home", ".", "flat review of the line above")
        else:
            self.fail("flat review never read the clock's time")
        time.sleep(0.3)
        leaked = len(self.leaked_keys())
        answered = self.key("KP_Enter", "^Start", "where am I during the race")
        self.assertLess(answered, ANSWER, "where am I answered during the race")
        answered = self.key("KP_Enter", "^Start", "where am I during the race, again")
        self.assertLess(answered, ANSWER, "where am I answered during the race")
        time.sleep(0.3)
        self.assertEqual(len(self.leaked_keys()), leaked, "where am I handed to the game too")
        paused = self.orca.mark()
        self.key("p", "^notification Paused", "the pause")
        self.assertRegex(self.orca.wait_for(r"pixels traveled", paused, "the pause's time")[1],
                         r"^00:0\d, \d+ pixels traveled\.?$")
        self.key("p", "^notification Race resumed", "the pause's end")
        # The window's menu pauses the race; Escape closes it, and where the focus is again is said.
        self.key("shift+F10", "^Pause", "the race's menu")
        self.key("Escape", "^Start push button", "the focus back from the menu")
        self.key("p", "^notification Race resumed", "the pause's end after the menu")
        going_on = self.orca.mark()

        end = self.orca.wait_for("^notification (Finished!|Missed a gate)", going_on, "the race's end", timeout=40)[1]
        self.assertEqual(end, "notification Finished!")
        result = self.orca.wait_for("pixels traveled", going_on, "the race's time and distance")[1]
        self.assertRegex(result, r"^00:1\d, \d{4} pixels traveled, New best!\.?$")
        self.assertEqual(len(self.orca.said(race, "^notification Race started")), 1, "no race restarted by Orca's keys")
        time.sleep(0.5)
        self.assertEqual(len(self.orca.said(race, "^notification (Finished|Missed)")), 1, "the end said once")
        print(f"keys handed to the game after the toolkit's 100 ms: {len(leaked_before)} before the race, "
              f"{len(self.leaked_keys()) - len(leaked_before)} during it", file=sys.stderr)
        self.assertEqual(self.game.close(), 0)
        # Besides the keys counted above: Orca's flat review asks the instructions' text (the toolkit's own) for the
        # place one past its end, and the toolkit warns.
        harmless = r"QTextCursor::setPosition: Position '\d+' out of range|QSpiApplication::keyEventError .*"
        self.assertEqual([line for line in self.game.unexpected_output() if not re.fullmatch(harmless, line)], [])


if __name__ == "__main__":
    unittest.main()
