# SPDX-License-Identifier: MIT
"""The game on a 4K screen scaled by two: every design pixel two device pixels wide, the course drawn, flashing,
racing and closing as at scale one."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import GREEN  # noqa: E402
from desktop_race import RaceOnDesktop  # noqa: E402
from harness import GameTestCase, HiDpiServer, Picture, centre  # noqa: E402


class HiDpiTest(RaceOnDesktop, GameTestCase):
    SCREEN = (3840, 2160)
    DESKTOP = HiDpiServer

    def test_posts_at_twice_their_design_coordinates(self):
        g = self.game.geometry()
        self.assertEqual((g.width, g.height), (2 * 1468, 2 * 784), "the client area in device pixels")
        self.assertLessEqual(abs(g.x + g.width / 2 - self.SCREEN[0] / 2), 2, g)
        self.assertLessEqual(abs(g.y + g.height / 2 - self.SCREEN[1] / 2), 2, g)
        device = Picture(self.home.width, self.home.height, self.home.rgb, self.home.origin)
        for name in (f"Shape{n}" for n in range(1, 11)):
            x, y = centre(self.controls[name])
            for dx, dy in ((0, 0), (1, 1)):
                self.assertColour(device.pixel(2 * x + dx, 2 * y + dy), GREEN, f"{name} at twice ({x}, {y})")


if __name__ == "__main__":
    unittest.main()
