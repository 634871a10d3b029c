# SPDX-License-Identifier: MIT
"""The X server going away under the game, in each phase: the program ends at once, with a failure status of
its own rather than by a signal."""

import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, oval_through_gates, watch_flash  # noqa: E402
from harness import GameTestCase, centre, layout  # noqa: E402

LOST_TIMEOUT = 2.0  # seconds from the server's death to the program's end; the flash's 1.5 s serve no messages
BROKEN = r"^The X11 connection broke"  # the toolkit's own report of the lost display


class DisplayLostTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def tearDown(self):
        lines = self.game.unexpected_output()
        self.assertTrue(any(re.search(BROKEN, line) for line in lines), f"no report of the lost display: {lines}")
        self.assertEqual([line for line in lines if not re.search(BROKEN, line)], [],
                         "the game printed lines not judged harmless")

    def start_race(self):
        self.game.click(*centre(self.controls["StartBtn"]))

    def assertEndsWhenTheDisplayGoes(self):
        self.xserver.process.kill()
        killed = time.monotonic()
        self.xserver.process.wait()
        code = self.game.wait(LOST_TIMEOUT)
        print(f"exit code {code} {time.monotonic() - killed:.3f} s after the X server died", file=sys.stderr)
        self.assertIsNotNone(code, f"still running {LOST_TIMEOUT} s after the X server died")
        self.assertGreater(code, 0, f"ended by signal {-code}" if code < 0 else "ended with success")

    def test_idle(self):
        self.assertEndsWhenTheDisplayGoes()

    def test_during_the_start_flash(self):
        self.start_race()
        self.game.wait_for(lambda p: any(oval_through_gates(p).values()), "the start flash", timeout=1.4)
        self.assertEndsWhenTheDisplayGoes()

    def test_mid_race(self):
        self.start_race()
        watch_flash(self.game)
        self.assertEndsWhenTheDisplayGoes()


if __name__ == "__main__":
    unittest.main()
