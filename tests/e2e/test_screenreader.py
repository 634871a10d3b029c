# SPDX-License-Identifier: MIT
"""The game as a screen reader hears it over AT-SPI, in a private session bus: the window's tree, the time and the
distance read during a race, and the end of a penalty lap announced without moving the focus."""

import os
import re
import sys
import time
import unittest

SESSION = "TARNWICK_ATSPI_SESSION"
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, with python3-pyatspi

if __name__ == "__main__" and not os.environ.get(SESSION):
    # A bus of its own, which starts the accessibility bus and its registry on demand.
    os.environ[SESSION] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(__file__), *sys.argv[1:]])

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("pyatspi is not installed for", sys.executable, file=sys.stderr)
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, XServer, centre, layout  # noqa: E402

TITLE = "Tarnwick  Version 2.0"
PENALTY = "Missed a gate, 10 minute penalty"


def pump(seconds):
    """Lets the accessibility library deliver what arrived, for about this long."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.xserver = XServer().start()
        self.addCleanup(self.xserver.stop)
        self.game = Game(self.xserver, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.addCleanup(self.game.stop)
        self.heard = []
        listener = lambda event: self.heard.append((event.source.getRoleName(), event.source.name,  # noqa: E731
                                                    event.source.description))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, "object:property-change:accessible-name")
        self.game.start()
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

    def named(self, role, pattern):
        found = [n for n in walk(self.app) if n.getRoleName() == role and re.search(pattern, n.name or "")]
        self.assertTrue(found, f"no {role} named like {pattern!r}: "
                               f"{[(n.getRoleName(), n.name) for n in walk(self.app)]}")
        return found[0]

    def test_a_penalty_lap_as_heard(self):
        frame = self.named("frame", f"^{re.escape(TITLE)}$")
        speed = self.named("slider", "^Speed$")
        self.named("slider", "^Turn Angle$")
        for caption in ("Speed", "Turn Angle", "Start", "End", "0 pixels/sec", "0 degrees"):
            self.named("label", f"^{re.escape(caption)}$")
        clock = self.named("label", "^Time$")
        self.assertEqual(text_of(clock), "00:00")
        self.assertEqual(self.named("status bar", "^$").parent, frame)

        controls = layout()["controls"]
        self.game.click(*centre(controls["StartBtn"]))
        # The time as the clock shows it, read while the bug stands at home and the clock runs.
        deadline = time.monotonic() + 10
        while not re.fullmatch(r"00:0[1-9]", text_of(clock)) and time.monotonic() < deadline:
            pump(0.1)
        self.assertRegex(text_of(clock), r"^00:0[1-9]$", "the time read during the race")
        self.assertRegex(self.named("label", "pixels traveled$").name, r"^ *0 pixels traveled$")
        self.game.click(*centre(controls["Memo1"]))  # the memo takes arrows: Down drives the bug backwards
        # A short press: backwards, some 50 pixels to the End line's crossing.
        self.game.keydown("Down")
        time.sleep(0.15)
        self.game.keyup("Down")
        pump(0.2)
        self.assertLess(speed.queryValue().currentValue, 0, "the speed slider's value read during the race")
        self.assertRegex(self.named("label", "pixels traveled$").name, r"^ *[1-9]\d* pixels traveled$",
                         "the distance read during the race")

        # Backwards over the End line, which no other gate was crossed before: the penalty.
        deadline = time.monotonic() + 20
        while not any(name == PENALTY for _, name, _ in self.heard) and time.monotonic() < deadline:
            pump(0.1)
        pump(0.5)
        announced = [(role, description) for role, name, description in self.heard if name == PENALTY]
        self.assertEqual(len(announced), 1, f"the penalty announced once: {self.heard[-10:]}")
        role, description = announced[0]
        self.assertEqual(role, "status bar")
        self.assertRegex(description, r"^10:0\d, \d+ pixels traveled$")
        self.assertEqual(description.split(", ")[0], text_of(clock))
        self.assertTrue(self.game.running())
        self.assertEqual(self.game.close(), 0)
        self.assertEqual(self.game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
