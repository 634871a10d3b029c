# SPDX-License-Identifier: MIT
"""The real binary answers --help and --version without any display, says so when it has none to start on or cannot
reach the one it is given, refuses unknown options, and passes Qt's own options on to the toolkit."""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, XServer, project_version  # noqa: E402

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def run_without_display(*args, **variables):
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES + ("XDG_SESSION_TYPE",)}
    env.update(variables)
    return subprocess.run([os.environ["TARNWICK_BIN"], *args], env=env, capture_output=True, text=True, timeout=10)


class CommandLineTest(unittest.TestCase):
    def test_answers_without_a_display(self):
        cases = [
            (("--help",), 0, r"^Usage: tarnwick \[options\]\n(.|\n)*--version", ""),
            (("--version",), 0, rf"^tarnwick {re.escape(project_version())}\n$", ""),
            ((), 1, "^$", r"^tarnwick: no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\.\n$"),
            (("--speed", "9"), 2, "^$", r"^tarnwick: Unknown option 'speed'\.\nTry 'tarnwick --help'"),
        ]
        for args, status, out, err in cases:
            with self.subTest(args=args):
                done = run_without_display(*args)
                self.assertEqual(done.returncode, status, done.stdout + done.stderr)
                self.assertRegex(done.stdout, out)
                self.assertRegex(done.stderr, err or "^$")

    def test_unreachable_display_ends_with_one_line(self):
        runtime = tempfile.mkdtemp(prefix="tarnwick-xdg-")
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, 0o700)
        # A socket file that no compositor listens on any more.
        dead = socket.socket(socket.AF_UNIX)
        dead.bind(os.path.join(runtime, "dead-0"))
        dead.close()
        no_display = "^tarnwick: no display to show the window on"
        at_hand = "; the platforms at hand are [a-z0-9-]+(, [a-z0-9-]+)*\\.\n$"
        cases = [
            ((), {"DISPLAY": ":99999"},
             no_display + r': the X11 display ":99999" \(DISPLAY\) cannot be reached; WAYLAND_DISPLAY is not set\.\n$'),
            ((), {"DISPLAY": "garbage"}, no_display + r': the X11 display "garbage" \(DISPLAY\) is not a display name;'),
            (("-display", ":99998"), {}, no_display + r': the X11 display ":99998" \(-display\) cannot be reached;'),
            ((), {"WAYLAND_DISPLAY": "nowhere"},
             no_display + r': the Wayland display "nowhere" \(WAYLAND_DISPLAY\) cannot be reached \(No such file or '
                          r'directory\); DISPLAY is not set\.\n$'),
            ((), {"WAYLAND_DISPLAY": "dead-0", "DISPLAY": ":99999"},
             no_display + r': the Wayland display "dead-0" \(WAYLAND_DISPLAY\) cannot be reached \(Connection refused\); '
                          r'the X11 display ":99999" \(DISPLAY\) cannot be reached\.\n$'),
            ((), {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nowhere"},
             no_display + r' for the platform "wayland" \(QT_QPA_PLATFORM\): the Wayland display "nowhere"'),
            ((), {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":99999"},
             no_display + r' for the platform "xcb" \(QT_QPA_PLATFORM\): the X11 display ":99999" \(DISPLAY\) cannot'),
            ((), {"QT_QPA_PLATFORM": "bogus"}, r'^tarnwick: the toolkit could not start on the platform "bogus" '
                                               r'\(QT_QPA_PLATFORM\): no such platform "bogus"' + at_hand),
            (("-platform", "bogus"), {}, r'^tarnwick: the toolkit could not start on the platform "bogus" \(-platform\): '
                                         r'no such platform "bogus"' + at_hand),
        ]
        if not os.path.exists("/dev/fb0"):
            cases.append(((), {"QT_QPA_PLATFORM": "linuxfb"}, r'^tarnwick: no screen to show the window on: the toolkit '
                                                              r'started on the platform "linuxfb" but it has no screen\.\n$'))
        for args, variables, err in cases:
            with self.subTest(args=args, env=variables):
                done = run_without_display(*args, XDG_RUNTIME_DIR=runtime, **variables)
                self.assertEqual(done.returncode, 1, done.stderr)  # a signal would be negative
                self.assertEqual(done.stdout, "")
                self.assertRegex(done.stderr, err)
                self.assertEqual(done.stderr.count("\n"), 1, done.stderr)

    def test_qt_options_reach_the_toolkit(self):
        # No DISPLAY in the environment: the window can only reach the X server through Qt's -display option.
        xserver = XServer().start()
        self.addCleanup(xserver.stop)
        unset = [arg for name in DISPLAY_VARIABLES for arg in ("-u", name)]
        game = Game(xserver, binary="env",
                    args=(*unset, os.environ["TARNWICK_BIN"], "-platform", "xcb", "-display", xserver.display))
        self.addCleanup(game.stop)
        game.start()
        self.assertEqual(game.title(), "Tarnwick  Version 2.0")
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
