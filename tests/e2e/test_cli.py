"""The real binary answers --help and --version without any display, says so when it has none to start on, refuses
unknown options, and passes Qt's own options on to the toolkit."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import REPO, Game, XServer  # noqa: E402

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def project_version():
    with open(os.path.join(REPO, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(\w+ VERSION ([\d.]+)", f.read()).group(1)


def run_without_display(*args):
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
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
