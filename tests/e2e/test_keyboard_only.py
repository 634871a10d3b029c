# SPDX-License-Identifier: MIT
"""A round without the mouse under a window manager and on weston: Tab to the Bug Size group, Right to Harder, Start with
Space, steer with the arrows, F1 for the home page."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, clock_digits  # noqa: E402
from harness import Game, OpenboxServer, WestonServer, widest_red_run  # noqa: E402
from opener import Opener  # noqa: E402

# The body's widest row at Easy (0.8 of 70 px) and at Harder (0.9 of 70 px, truncated), centred near row 375.
EASY_BODY, HARDER_BODY = 56, 63
BODY_ROWS, BODY_COLUMNS = range(368, 384), (490, 580)


class KeyboardOnlyTest(unittest.TestCase):
    DESKTOP = OpenboxServer

    def setUp(self):
        self.xserver = self.DESKTOP().start()
        self.addCleanup(self.xserver.stop)
        self.opener = Opener()
        self.addCleanup(self.opener.remove)
        self.game = Game(self.xserver)
        self.addCleanup(self.game.stop)
        self.opener.install(self.game)
        self.game.start()

    def body_width(self, picture):
        return widest_red_run(picture, BODY_ROWS, *BODY_COLUMNS)

    def test_a_round_without_the_mouse(self):
        game = self.game
        easy = game.wait_for(lambda p: self.body_width(p) == EASY_BODY, "the Easy bug at home")
        # From Reset, first: the sliders, the memo, Start, the credit line, then the group at its checked item.
        game.key(*["Tab"] * 6, "Right")
        harder = game.wait_for(lambda p: self.body_width(p) == HARDER_BODY, "the bug grown to Harder")
        harder.save("keyboard-only-harder")
        self.assertNotEqual(easy.rgb, harder.rgb)

        still = clock_digits(harder)
        game.key("shift+Tab", "shift+Tab", "space")     # back over the credit line to Start
        # The clock's first tick, a second after the flash: the race runs (however slowly screenshots come).
        running = game.wait_for(lambda p: clock_digits(p) != still, "the clock running after Space on Start")
        home = bug_position(running)
        self.assertIsNotNone(home, "no bug after the flash")
        # Up on Start moves the focus back to the memo; from there Up steers: the bug drives up the screen.
        game.key("Up")
        game.keydown("Up")
        time.sleep(1.5)
        game.keyup("Up")
        moved = game.wait_for(lambda p: (bug_position(p) or home)[1] < home[1] - 10, "the bug driven up")
        moved.save("keyboard-only-steered")

        game.key("F1")
        deadline = time.monotonic() + 10
        while not self.opener.opened() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(len(self.opener.opened()), 1, "F1 opened no page, or more than one")
        self.assertTrue(self.opener.opened()[0].endswith("/share/tarnwick/index.html"), self.opener.opened())
        self.assertTrue(game.running())
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])


class WestonKeyboardOnlyTest(KeyboardOnlyTest):
    DESKTOP = WestonServer


if __name__ == "__main__":
    unittest.main()
