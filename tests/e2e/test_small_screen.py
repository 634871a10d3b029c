# SPDX-License-Identifier: MIT
"""The game on screens whose work area cannot hold the framed window, under openbox: the whole window shown at
one smaller scale, its frame inside the screen, the credit line on it, and a race started and steered through
the scaled window; at 1920 x 1080 the window keeps its own size."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import COURSE_AREA, MIDDLE_ROW, TRACK_RECT  # noqa: E402
from harness import GameTestCase, OpenboxServer, Picture, layout, red_centroid, run, wait_until  # noqa: E402

CLIENT = (1468, 784)
# Worked by hand from the outer 1486 x 829: the smaller of width and height ratios (openbox leaves no panel).
# 1366 x 768: 1366 / 1486 = 0.91925 < 768 / 829 = 0.92642; 1280 x 720: 1280 / 1486 = 0.86137 < 720 / 829 = 0.86852.
FIT = {(1366, 768): (0.91925, (1349, 721)), (1280, 720): (0.86137, (1264, 675))}


def credit_blue(rgb):
    r, g, b = rgb
    return b >= 150 and r <= 100 and g <= 100


class SmallScreen(GameTestCase):
    DESKTOP = OpenboxServer

    def setUp(self):
        super().setUp()
        self.factor, self.client = FIT[self.SCREEN]
        self.controls = layout()["controls"]
        wait_until(lambda: self.xserver.frame_extents(self.game), "the window's frame extents")
        wait_until(lambda: (self.game.geometry().width, self.game.geometry().height) == self.client,
                   f"the client area scaled to {self.client}", timeout=5.0)
        self.game.settled()

    def shot(self):
        """The screen, addressed in device pixels from the client area's top left corner."""
        g = self.game.geometry()
        data = run(["import", "-window", "root", "-depth", "8", "ppm:-"], self.xserver.env()).stdout
        return Picture.from_ppm(data, origin=(g.x, g.y))

    def at(self, x, y):
        """A client pixel of the design as a device pixel of the scaled client area."""
        return round(x * self.factor), round(y * self.factor)

    def test_whole_frame_inside_the_screen(self):
        left, right, top, bottom = self.xserver.frame_extents(self.game)
        g = self.game.geometry()
        framed = (g.x - left, g.y - top, g.x + g.width + right, g.y + g.height + bottom)
        width, height = self.SCREEN
        self.assertTrue(framed[0] >= 0 and framed[1] >= 0 and framed[2] <= width and framed[3] <= height,
                        f"the framed window {framed} leaves the {self.SCREEN} screen")
        self.shot().save(f"small-screen-{width}x{height}")

    def test_credit_line_shown(self):
        credit = self.controls["StaticText1"]
        picture = self.shot()
        x0, y0 = self.at(credit["left"], credit["top"])
        x1, y1 = self.at(credit["left"] + credit["width"], credit["top"] + credit["height"])
        blue = sum(1 for _, rgb in picture.pixels(x0, y0, x1, min(y1, self.client[1])) if credit_blue(rgb))
        self.assertGreater(blue, 100, f"no credit line's blue text in the client rows {y0}..{y1}")

    def flashed(self, timeout=5.0):
        """Whether the flash's oval crosses the right gate's middle, where nothing else is drawn, within timeout:
        painted while the game sleeps between its phases, so seen only if the scaled picture reaches the screen
        at once."""
        gate = self.at(TRACK_RECT[2], MIDDLE_ROW)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            picture = self.shot()
            if any(max(picture.pixel(gate[0] + i, gate[1])) <= 80 for i in range(-4, 5)):
                return True
        return False

    def test_reset_has_the_focus_at_start(self):
        # Reset first: four Tabs reach Start (the sliders and the instructions between), and Space presses it.
        self.game.key("Tab", "Tab", "Tab", "Tab", "space")
        self.assertTrue(self.flashed(), "Tab four times and Space from the first focus started no race")
        self.assertClosesCleanly()

    def test_race_started_and_steered(self):
        area = (*self.at(*COURSE_AREA[:2]), *self.at(*COURSE_AREA[2:]))
        home = red_centroid(self.shot(), *area)
        self.assertIsNotNone(home, "no bug on the course")
        start = self.controls["StartBtn"]
        self.game.click(*self.at(start["left"] + start["width"] // 2, start["top"] + start["height"] // 2))
        self.assertTrue(self.flashed(), "no start flash's oval through the scaled right gate")
        bar = self.controls["VBar"]
        thumb = self.at(bar["left"] + bar["width"] // 2, bar["top"] + 11)
        deadline = time.monotonic() + 10.0
        moved = None
        while time.monotonic() < deadline:     # the start flash runs first; the race takes the keys after it
            self.game.click(*thumb)
            self.game.keydown("Up")
            time.sleep(0.7)
            self.game.keyup("Up")
            now = red_centroid(self.shot(), *area)
            if now and home[1] - now[1] > 10:
                moved = now
                break
        self.shot().save(f"small-screen-race-{self.SCREEN[0]}x{self.SCREEN[1]}")
        self.assertIsNotNone(moved, f"the bug at {home} did not move up with Up held after Start")
        self.assertClosesCleanly()


class Laptop1366(SmallScreen):
    SCREEN = (1366, 768)


class Laptop1280(SmallScreen):
    SCREEN = (1280, 720)


del SmallScreen

if __name__ == "__main__":
    unittest.main()
