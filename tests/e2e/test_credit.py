# SPDX-License-Identifier: MIT
"""The credit line opens the game's own home page beside the build tree, in the player's language, through the
desktop's handler."""

import os
import sys
import unittest
from urllib.parse import urlsplit
from urllib.request import url2pathname

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, XServer  # noqa: E402
from opener import Opener  # noqa: E402


class CreditTest(unittest.TestCase):
    def setUp(self):
        self.xserver = XServer().start()
        self.addCleanup(self.xserver.stop)
        self.opener = Opener()
        self.addCleanup(self.opener.remove)

    def start(self, env=None):
        self.game = Game(self.xserver, env=env)
        self.addCleanup(self.game.stop)
        self.opener.install(self.game)
        self.game.start()

    def opened_page(self):
        address = self.opener.click_credit(self.game)
        parts = urlsplit(address)
        self.assertEqual((parts.scheme, parts.netloc), ("file", ""), address)
        return url2pathname(parts.path)

    def test_click_opens_the_home_page_beside_the_build(self):
        self.start()
        page = self.opened_page()
        self.assertEqual(page, os.path.join(os.path.realpath(os.environ["TARNWICK_BUILD"]), "share/tarnwick/index.html"))
        with open(page, encoding="utf-8") as f:
            self.assertIn("<title>Tarnwick", f.read())
        self.assertEqual(self.opener.toolkit_settings(), "unset unset", "the game's own toolkit settings reached the browser")
        self.assertTrue(self.game.running(), "the game goes on after the click")
        self.assertEqual(self.game.close(), 0)
        self.assertEqual(self.game.unexpected_output(), [])

    def test_a_french_player_gets_the_french_page(self):
        self.start({"LANG": "fr_FR.UTF-8"})
        page = self.opened_page()
        self.assertEqual(page, os.path.join(os.path.realpath(os.environ["TARNWICK_BUILD"]), "share/tarnwick/index.fr.html"))
        with open(page, encoding="utf-8") as f:
            self.assertIn('<html lang="fr">', f.read())
        self.assertEqual(self.game.close(), 0)
        self.assertEqual(self.game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
