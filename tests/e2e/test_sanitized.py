# SPDX-License-Identifier: MIT
"""The sanitizers' build of the game on a real display: started, raced and closed, it reports no undefined
behaviour, no bad memory access and no leak of its own (the toolkit's and the display libraries' own are named in
lsan-toolkit.supp), and ends with 0."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, clock_digits, hold_up_on_the_speed_slider, watch_flash  # noqa: E402
from harness import START_TIMEOUT, GameTestCase, WestonServer, XServer, centre, layout  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# The display libraries keep no frame pointers: the slow unwinder reaches the toolkit's frames the suppressions name.
SANITIZERS = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:exitcode=1:fast_unwind_on_malloc=0",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    "LSAN_OPTIONS": f"suppressions={os.path.join(HERE, 'lsan-toolkit.supp')}:print_suppressions=0",
}
CLOSE_TIMEOUT = 30.0  # seconds: the leak check at the exit walks the whole heap


class SanitizedOnX11(GameTestCase):
    DESKTOP = XServer
    GAME_ENV = SANITIZERS

    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted", START_TIMEOUT)

    def test_start_race_close(self):
        zero = clock_digits(self.home)
        self.game.click(*centre(self.controls["StartBtn"]))
        watch_flash(self.game, timeout=START_TIMEOUT)
        hold_up_on_the_speed_slider(self.game, self.controls, 1)
        self.assertNotEqual(clock_digits(self.game.screenshot()), zero, "the clock does not run")
        code = self.game.close(CLOSE_TIMEOUT)
        self.assertEqual(code, 0, "\n".join(self.game.output()))


class SanitizedOnWayland(SanitizedOnX11):
    DESKTOP = WestonServer


if __name__ == "__main__":
    unittest.main()
