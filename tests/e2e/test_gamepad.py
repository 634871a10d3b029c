# SPDX-License-Identifier: MIT
"""A race driven with a game controller alone: SDL's virtual controller, scripted from a file the game reads
through TARNWICK_GAMEPAD_SCRIPT, starts it with Start, pushes the left stick up through the Start gate, pauses
with Start and resets with B. The script waits for the test's go (a file beside it) before it pauses and before it
resets, so that each step comes after the test saw the one before, however loaded the machine."""

import math
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import CLOCK, COURSE_AREA, bug_position  # noqa: E402
from harness import GameTestCase, dark_mask, layout  # noqa: E402

SCRIPT = """\
active
wait 200
press start
wait 100
release start
race
axis lefty -1   # full up: the speed grows as fast as with the Up key
await above     # the test saw the bug above the Start gate
axis lefty 0
press start     # pause
wait 100
release start
await looked    # the test saw the race held still
press b         # Reset
wait 100
release b
"""

MESSAGE = (24, 600, 300, 29)  # MsgLbl's line


class GamepadTest(GameTestCase):
    def setUp(self):
        self.steps = tempfile.mkdtemp(prefix="tarnwick-pad-")
        self.addCleanup(shutil.rmtree, self.steps)
        script = os.path.join(self.steps, "race.pad")
        with open(script, "w", encoding="utf-8") as f:
            f.write(SCRIPT)
        self.GAME_ENV = {"TARNWICK_GAMEPAD_SCRIPT": script}
        super().setUp()

    def go_on(self, name):
        """Lets the script past its "await NAME"."""
        open(os.path.join(self.steps, name), "x").close()

    def test_a_race_through_the_start_gate_with_a_controller_alone(self):
        home = bug_position(self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted"))
        self.game.focus()     # the controller acts on the active window only
        gate = layout()["controls"]["Shape1"]["top"]
        up = self.game.wait_for(lambda p: bug_position(p)[1] < gate - 20, "the bug driven up through the Start gate",
                                timeout=20)
        up.save("gamepad-through-the-gate")
        racing = dark_mask(up, *MESSAGE)
        self.go_on("above")

        self.game.wait_for(lambda p: dark_mask(p, *MESSAGE) != racing, "the pause's message after Start")
        paused = self.game.settled(timeout=10)
        paused.save("gamepad-paused")
        self.assertLess(bug_position(paused)[1], gate - 20, "the bug is not above the Start gate while paused")
        time.sleep(2)     # a race that ran on would have moved the bug and the clock by then
        later = self.game.screenshot()
        self.assertEqual(list(later.pixels(*COURSE_AREA)), list(paused.pixels(*COURSE_AREA)),
                         "the bug moved during the pause")
        left, top, width, height = CLOCK
        self.assertEqual(list(later.pixels(left, top, left + width, top + height)),
                         list(paused.pixels(left, top, left + width, top + height)), "the clock ran on during the pause")
        self.go_on("looked")

        self.game.wait_for(lambda p: math.dist(bug_position(p)[:2], home[:2]) < 1, "the bug home after B",
                           timeout=10)
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
