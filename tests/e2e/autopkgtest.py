# SPDX-License-Identifier: MIT
"""The installed Debian package as autopkgtest runs it (debian/tests/installed-game): every file the game needs is
in /usr, the installed /usr/games/tarnwick answers --help, shows the course on a private X server, opens its
installed home page and keeps a lap that --records then prints. Not one of the build tree's tests: it runs against
what apt-get installed."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installed import GAMES_PROGRAM, InstalledTreeChecks, race_a_lap  # noqa: E402

PREFIX = "/usr"


class InstalledPackage(InstalledTreeChecks, unittest.TestCase):
    prefix = PREFIX
    program = GAMES_PROGRAM
    # The pages' shape in a browser is the build tree's test (e2e_homepages): autopkgtest installs no browser.
    test_every_language_page_in_a_browser = None

    def setUp(self):
        self.player_data = tempfile.mkdtemp(prefix="tarnwick-autopkgtest-")
        self.env = {**os.environ, "XDG_DATA_HOME": self.player_data, "LANGUAGE": "", "LC_ALL": "C.UTF-8"}

    def tarnwick(self, *args):
        return subprocess.run([os.path.join(PREFIX, GAMES_PROGRAM), *args], capture_output=True, text=True,
                              env=self.env, timeout=30)

    def test_help_without_a_display(self):
        done = self.tarnwick("--help")
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertRegex(done.stdout, r"^Usage: tarnwick \[options\]")
        for option in ("--records", "--version"):
            self.assertIn(option, done.stdout)

    def test_a_lap_is_kept_and_printed(self):
        race_a_lap(self, os.path.join(PREFIX, GAMES_PROGRAM), self.player_data, PREFIX)
        done = self.tarnwick("--records")
        self.assertEqual(done.returncode, 0, done.stderr)
        # Backwards over the End line from home: one lap of Easy, with the penalty.
        self.assertRegex(done.stdout, r"(?m)^Easy\b.*\b1\b")


if __name__ == "__main__":
    unittest.main()
