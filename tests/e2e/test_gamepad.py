"""A race driven with a game controller alone: SDL's virtual controller, scripted from a file the game reads
through TARNWICK_GAMEPAD_SCRIPT, starts it with Start, pushes the left stick up through the Start gate, pauses
with Start and resets with B."""

import math
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position  # noqa: E402
from harness import GameTestCase, layout  # noqa: E402

SCRIPT = """\
active
wait 200
press start
wait 100
release start
race
axis lefty -1   # full up: the speed grows as fast as with the Up key
wait 600
axis lefty 0
wait 1500
press start     # pause
wait 100
release start
wait 1500
press b         # Reset
wait 100
release b
"""


class GamepadTest(GameTestCase):
    def setUp(self):
        script = tempfile.NamedTemporaryFile("w", suffix=".pad", delete=False)
        script.write(SCRIPT)
        script.close()
        self.addCleanup(os.unlink, script.name)
        self.GAME_ENV = {"TARNWICK_GAMEPAD_SCRIPT": script.name}
        super().setUp()

    def test_a_race_through_the_start_gate_with_a_controller_alone(self):
        home = bug_position(self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted"))
        self.game.focus()     # the controller acts on the active window only
        gate = layout()["controls"]["Shape1"]["top"]
        up = self.game.wait_for(lambda p: bug_position(p)[1] < gate - 20, "the bug driven up through the Start gate",
                                timeout=20)
        up.save("gamepad-through-the-gate")
        paused = self.game.settled(timeout=10)
        self.assertLess(bug_position(paused)[1], gate - 20, "the bug is not above the Start gate while paused")
        self.game.wait_for(lambda p: math.dist(bug_position(p)[:2], home[:2]) < 1, "the bug home after B",
                           timeout=10)
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
