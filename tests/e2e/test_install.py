# SPDX-License-Identifier: MIT
"""`cmake --install` into a fresh prefix: every file of the installation, and the program runs there and opens the
home page installed beside it."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, XServer, wait_until  # noqa: E402
from installed import FILES, HOME_PAGE, PROGRAM, InstalledTreeChecks, files_under, hardening_faults  # noqa: E402
from opener import Opener  # noqa: E402


class InstallTest(InstalledTreeChecks, unittest.TestCase):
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

    def test_installs_exactly_the_game_files(self):
        self.assertEqual(files_under(self.prefix), FILES)

    def test_release_build_is_hardened(self):
        # The tested build is a Release build made outside a distribution: it brings its own protections.
        self.assertEqual(hardening_faults(self.path(PROGRAM)), [])

    def test_installed_program_shows_its_window_with_the_icons_and_opens_its_home_page(self):
        xserver = XServer().start()
        self.addCleanup(xserver.stop)
        game = Game(xserver, binary=self.path(PROGRAM))
        self.addCleanup(game.stop)
        opener = Opener()
        self.addCleanup(opener.remove)
        opener.install(game)
        game.start()
        self.assertEqual(game.title(), "Tarnwick  Version 2.0")
        # The window carries the rendered set, set just after the first paint; Qt's X11 backend sends the sizes
        # up to 128 pixels.
        wait_until(lambda: "Icon (" in game.property("_NET_WM_ICON"), "the window's icon", timeout=5.0)
        self.assertEqual(re.findall(r"Icon \((\d+) x \1\)", game.property("_NET_WM_ICON")),
                         ["16", "22", "24", "32", "48", "64", "128"])
        self.assertEqual(opener.click_credit(game), "file://" + os.path.realpath(self.path(HOME_PAGE)))
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
