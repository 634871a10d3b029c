# SPDX-License-Identifier: MIT
"""What a player must see on every desktop: the course, a start flash of three quarter-second blinks, a race that
runs under the held Up key, and a close that ends the program with 0. Mixed into each desktop's test case."""


from course import (BLACK, EASY_BODY_CENTRE, END_LINE, GREEN, TRACK_RECT, MIDDLE_ROW, bug_position, clock_digits,
                    hold_up_on_the_speed_slider)
from harness import RED, centre, dark_phases, layout, near

FLASH_PHASE_MS = 250
# A blink seen shorter or longer than this was not shown as painted: a queued commit shows late and merges phases.
PHASE_TOLERANCE_MS = 100
# The oval's 3 px pen at the middle of the right gate, where no control covers it.
OVAL_SPOT = (TRACK_RECT[2] - 3, MIDDLE_ROW - 3, 7, 7)


class RaceOnDesktop:
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.home = self.game.wait_for(lambda p: near(p.pixel(*centre(self.controls["Shape1"])), GREEN)
                                       and bug_position(p) is not None, "the course and the bug painted")

    def test_course_drawn(self):
        shot = self.game.settled()
        shot.save(f"{type(self).__name__}-course")
        for name in (f"Shape{n}" for n in range(1, 11)):
            self.assertColour(shot.pixel(*centre(self.controls[name])), GREEN, f"centre of post {name}")
        self.assertColour(shot.pixel(*EASY_BODY_CENTRE), RED, "centre of the Easy bug's body")
        self.assertEqual(shot.pixel(*END_LINE), BLACK, "middle of the End line")

    def test_flash_blinks_then_the_race_runs_and_close_ends_it(self):
        zero = clock_digits(self.home)
        start = self.controls["StartBtn"]
        self.game.move(*centre(start))
        watch = self.game.watch_dark(*OVAL_SPOT, seconds=3.5)
        self.game.click(*centre(start))
        changes = watch.finish()
        phases = dark_phases(changes)
        self.assertEqual(len(phases), 3, f"three blinks of the oval, seen as (ms, dark) changes: {changes}")
        for begin, length in phases:
            self.assertLess(abs(length - FLASH_PHASE_MS), PHASE_TOLERANCE_MS, f"a blink's on phase: {phases}")
        for (before, length), (after, _) in zip(phases, phases[1:]):
            self.assertLess(abs(after - before - length - FLASH_PHASE_MS), PHASE_TOLERANCE_MS,
                            f"an off phase between two blinks: {phases}")

        hold_up_on_the_speed_slider(self.game, self.controls, 2)
        shot = self.game.screenshot()
        shot.save(f"{type(self).__name__}-race")
        (x0, y0, _), (x1, y1, _) = bug_position(self.home), bug_position(shot)
        self.assertGreater(y0 - y1, 50, "the bug did not move up the screen with Up held for 2 s")
        self.assertLess(abs(x1 - x0), 2, "the bug left its straight course up the screen")
        self.assertNotEqual(clock_digits(shot), zero, "the clock does not run")
        self.assertClosesCleanly()
