# SPDX-License-Identifier: MIT
"""Closing the window as a window manager does, in each phase of the game: the program ends with 0 at once."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import (bug_position, clock_digits, hold_up_on_the_speed_slider, oval_through_gates,  # noqa: E402
                    watch_flash)
from harness import GameTestCase, centre, layout  # noqa: E402

FLASH = 1.5  # seconds: six pauses of 250 ms, during which the window serves no messages


class CloseTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def start_race(self):
        clicked = time.monotonic()
        self.game.click(*centre(self.controls["StartBtn"]))
        return clicked

    def test_idle(self):
        self.assertTrue(self.game.running())
        self.assertClosesCleanly()

    def test_during_the_start_flash(self):
        # The flash begins after the click and lasts at least FLASH, so a close sent before FLASH has passed
        # since the click arrives while it runs; sent late in it, the wait for it to end stays short.
        clicked = self.start_race()
        seen = False
        while not seen and time.monotonic() - clicked < FLASH - 0.4:
            seen = any(oval_through_gates(self.game.screenshot()).values())
        self.assertTrue(seen, "no flash seen after the Start click")
        time.sleep(max(0.0, clicked + FLASH - 0.4 - time.monotonic()))
        self.assertLess(time.monotonic() - clicked, FLASH - 0.2, "too slow to close during the flash")
        self.assertClosesCleanly()

    def test_mid_race(self):
        zero = clock_digits(self.home)
        self.start_race()
        watch_flash(self.game)
        hold_up_on_the_speed_slider(self.game, self.controls, 2)
        shot = self.game.screenshot()
        shot.save("close-mid-race")
        (x0, y0, _), (x1, y1, _) = bug_position(self.home), bug_position(shot)
        self.assertGreater(y0 - y1, 50, "the bug did not move up the screen with Up held for 2 s")
        self.assertLess(abs(x1 - x0), 2, "the bug left its straight course up the screen")
        self.assertNotEqual(clock_digits(shot), zero, "the clock does not run")
        self.assertClosesCleanly()

if __name__ == "__main__":
    unittest.main()
