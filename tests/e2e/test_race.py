# SPDX-License-Identifier: MIT
"""One race as a player drives it: Start, the flash, steering by keys into a post, and Reset."""

import math
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import (BLACK, BUG_COLUMNS, EASY_BODY_CENTRE, bug_position, clock_digits,  # noqa: E402
                    oval_through_gates, watch_flash)
from harness import GameTestCase, centre, layout, widest_red_run  # noqa: E402

BODY_ROWS = range(346, 402)


class RaceTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.layout = layout()["controls"]
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def click_control(self, name):
        self.game.click(*centre(self.layout[name]))

    def focus_speed_slider(self):
        """Clicks the speed slider's thumb, its lightest pixels, which gives the slider the keyboard focus."""
        bar = self.layout["VBar"]
        light = [xy for xy, rgb in self.home.pixels(bar["left"], bar["top"], bar["left"] + bar["width"],
                                                     bar["top"] + bar["height"]) if min(rgb) >= 245]
        self.assertTrue(light, "no thumb found on the speed slider")
        xs, ys = [x for x, _ in light], [y for _, y in light]
        self.game.click((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)

    def test_start_flash_steer_into_a_post_and_reset(self):
        home = bug_position(self.home)
        zero = clock_digits(self.home)
        self.assertFalse(any(oval_through_gates(self.home).values()), "the oval is shown before any race")

        self.click_control("StartBtn")
        seen, after = watch_flash(self.game)
        whole = [picture for picture, gates in seen if all(gates.values())]
        self.assertTrue(whole, f"no screenshot shows the oval through all four gate middles: {[g for _, g in seen]}")
        whole[0].save("race-flash")
        self.assertFalse(any(oval_through_gates(after).values()), "the oval is still shown after the flash")
        self.assertEqual(after.pixel(534, 423), BLACK, "the End line is back after the flash")

        # Right at speed 0 only sets the turn angle (towards +90, clockwise); the bug stays put.
        self.focus_speed_slider()
        self.game.keydown("Right")
        time.sleep(1.2)
        self.game.keyup("Right")
        still = bug_position(self.game.screenshot())
        self.assertLess(math.dist(still[:2], home[:2]), 0.5, "the bug moved at speed 0")

        # Up raises the speed by one every pass while held; released before the keyboard's auto-repeat sets in
        # (a repeated press after the post hit would speed the bug up again), the speed stays.
        self.game.keydown("Up")
        time.sleep(0.4)
        self.game.keyup("Up")
        # The tight right turn runs the bug into Shape2; the bounce then backs it off at 2 px/s.
        track, farthest = [], 0
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            picture = self.game.screenshot()
            track.append((time.monotonic(), *bug_position(picture)[:2]))
            away = [math.dist(p[1:], home[:2]) for p in track]
            farthest = max(range(len(away)), key=away.__getitem__)
            if track[-1][0] - track[farthest][0] > 1.5 and away[-1] < away[farthest] - 1.5:
                break
        picture.save("race-after-post")
        path = [(round(x, 1), round(y, 1)) for _, x, y in track]
        moved = next((p for p in path if math.dist(p, home[:2]) > 3), None)
        self.assertIsNotNone(moved, f"the bug did not move: {path}")
        self.assertLess(moved[1], home[1] - 2, f"the bug did not move up the screen: {path}")
        self.assertLess(away[farthest], 60, f"the bug ran on through the post: {path}")
        self.assertLess(away[-1], away[farthest] - 1.5, f"the bug did not back off towards home: {path}")
        post = centre(self.layout["Shape2"])
        self.assertLess(math.dist(path[farthest], post), 50, f"the bug turned back far from Shape2: {path}")
        self.assertNotEqual(clock_digits(picture), zero, "the clock still shows 00:00 during the race")

        self.click_control("ResetBtn")
        reset = self.game.wait_for(lambda p: math.dist(bug_position(p)[:2], home[:2]) < 0.5, "the bug back home")
        reset = self.game.settled()
        reset.save("race-reset")
        self.assertEqual(reset.pixel(*EASY_BODY_CENTRE), (255, 0, 0))
        self.assertEqual(widest_red_run(reset, BODY_ROWS, *BUG_COLUMNS), 56, "the body's diameter after Reset")
        self.assertEqual(clock_digits(reset), zero, "the clock shows 00:00 after Reset")
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
