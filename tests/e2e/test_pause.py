# SPDX-License-Identifier: MIT
"""A race paused with P as a player does it: the bug and the clock hold still, then go on from where they were."""

import math
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import CLOCK, COURSE_AREA, bug_position, hold_up_on_the_speed_slider, watch_flash  # noqa: E402
from harness import GameTestCase, centre, dark_mask, layout  # noqa: E402


class PauseTest(GameTestCase):
    def start_moving(self):
        """Starts a race and drives the bug straight up; the screen once the bug is on its way."""
        controls = layout()["controls"]
        home = bug_position(self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted"))
        self.game.click(*centre(controls["StartBtn"]))
        watch_flash(self.game)
        hold_up_on_the_speed_slider(self.game, controls, 0.5)     # about 50 pixels a second
        return self.game.wait_for(lambda p: home[1] - bug_position(p)[1] > 3, "the bug on its way")

    def test_the_menu_pauses_the_race_before_it_opens(self):
        self.start_moving()
        self.game.click(700, 200, button=3)
        time.sleep(0.5)
        self.game.key("Escape")     # closed without a choice: the race stays paused
        paused = self.game.settled()
        time.sleep(2)
        later = self.game.screenshot()
        later.save("pause-after-the-menu")
        self.assertEqual(list(later.pixels(*COURSE_AREA)), list(paused.pixels(*COURSE_AREA)),
                         "the bug moved after the menu")
        self.game.key("p")
        held = bug_position(paused)
        moving = self.game.wait_for(lambda p: held[1] - bug_position(p)[1] > 2, "the bug moving again", timeout=5)
        self.assertLess(math.dist(bug_position(moving)[:2], held[:2]), 60, "the bug jumped on resuming")
        self.assertClosesCleanly()

    def test_a_paused_race_holds_still_and_resumes(self):
        # At the speed 0.5 s of Up gives, the two seconds held would be some 100 pixels.
        self.start_moving()
        message = (24, 600, 300, 29)  # MsgLbl's line
        before = dark_mask(self.game.screenshot(), *message)
        self.game.key("p")
        paused = self.game.settled()
        self.assertNotEqual(dark_mask(paused, *message), before, "no message shown for the pause")
        paused.save("pause-paused")
        time.sleep(2)
        later = self.game.screenshot()
        later.save("pause-two-seconds-later")
        self.assertEqual(list(later.pixels(*COURSE_AREA)), list(paused.pixels(*COURSE_AREA)),
                         "the bug moved during the pause")
        left, top, width, height = CLOCK
        self.assertEqual(list(later.pixels(left, top, left + width, top + height)),
                         list(paused.pixels(left, top, left + width, top + height)), "the clock ran on during the pause")

        self.game.key("p")
        held = bug_position(paused)
        moving = self.game.wait_for(lambda p: held[1] - bug_position(p)[1] > 2, "the bug moving again", timeout=5)
        moving.save("pause-resumed")
        # No jump: from where it was held, at the speed the slider shows, not by the two seconds of the pause.
        self.assertLess(math.dist(bug_position(moving)[:2], held[:2]), 60, "the bug jumped on resuming")
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
