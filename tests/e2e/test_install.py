"""`cmake --install` into a fresh prefix: the program, its desktop entry and its icon, and the program runs there."""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, XServer  # noqa: E402

DESKTOP = "share/applications/tarnwick.desktop"
ICON = "share/icons/hicolor/32x32/apps/tarnwick.png"
PROGRAM = "bin/tarnwick"


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="tarnwick-install-")
        done = subprocess.run(["cmake", "--install", os.environ["TARNWICK_BUILD"], "--prefix", cls.prefix],
                              capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            raise RuntimeError(f"cmake --install failed ({done.returncode}):\n{done.stdout}{done.stderr}")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_installs_exactly_the_program_the_entry_and_the_icon(self):
        installed = sorted(os.path.relpath(os.path.join(d, f), self.prefix)
                           for d, _, files in os.walk(self.prefix) for f in files)
        self.assertEqual(installed, sorted([PROGRAM, DESKTOP, ICON]))
        self.assertTrue(os.access(self.path(PROGRAM), os.X_OK), "the program is not executable")

    def test_desktop_entry_validates_and_names_what_was_installed(self):
        done = subprocess.run(["desktop-file-validate", self.path(DESKTOP)], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout + done.stderr), (0, ""), "desktop-file-validate")
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.path(DESKTOP), encoding="utf-8")
        keys = entry["Desktop Entry"]
        self.assertEqual(keys["Type"], "Application")
        self.assertEqual(keys["Exec"], os.path.basename(PROGRAM))
        self.assertEqual(keys["Icon"], os.path.splitext(os.path.basename(ICON))[0])
        self.assertEqual(keys["StartupWMClass"], "tarnwick", "the window's WM_CLASS, for the task switcher")
        self.assertIn("Game", keys["Categories"].split(";"))

    def test_icon_is_a_32_by_32_png(self):
        with open(self.path(ICON), "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(head[12:16], b"IHDR")
        self.assertEqual(struct.unpack(">II", head[16:24]), (32, 32))

    def test_installed_program_shows_its_window_with_the_icon(self):
        xserver = XServer().start()
        self.addCleanup(xserver.stop)
        game = Game(xserver, binary=self.path(PROGRAM))
        self.addCleanup(game.stop)
        game.start()
        self.assertEqual(game.title(), "Tarnwick  Version 2.0")
        self.assertIn("Icon (32 x 32)", game.property("_NET_WM_ICON"))
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
