# SPDX-License-Identifier: MIT
"""The window as the player first sees it: placement, course, bug sizes, clock, credit line and icon."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import (BLACK, BUG_COLUMNS, CLOCK, EASY_BODY_CENTRE, END_LINE, GREEN, clock_digits,  # noqa: E402
                    oval_through_gates)
from harness import (RED, SCREEN_SIZE, GameTestCase, centre, dark_mask, layout, near, wait_until,  # noqa: E402
                     widest_red_run)

MEMO = (255, 255, 221)  # 14548991 = 0xDDFFFF
BLUE = (0, 0, 255)
POSTS = [f"Shape{n}" for n in range(1, 11)]
EXPERT_BODY_CENTRE = (534, 381)  # 70 x 70 at 499, 346, its design geometry
HEAD_ROWS = range(327, 346)  # above the body's top edge at 346, whatever the bug size
BODY_ROWS = range(346, 416)


def bug_diameters(picture):
    """Head and body diameters: the widest red runs in their rows (the Start label covers part of the body)."""
    return (widest_red_run(picture, HEAD_ROWS, *BUG_COLUMNS), widest_red_run(picture, BODY_ROWS, *BUG_COLUMNS))


class StartupTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.layout = layout()
        self.picture = self.game.wait_for(lambda p: near(p.pixel(*centre(self.control("Shape1"))), GREEN),
                                          "Shape1 painted green")

    def control(self, name):
        return self.layout["controls"][name]

    def test_title_and_centred_placement(self):
        self.assertEqual(self.game.title(), "Tarnwick  Version 2.0")
        g = self.game.geometry()
        # Without a window manager there is no frame: the client area is the whole window.
        self.assertIn((g.width, g.height), [(1468, 784), (1486, 829)])
        self.assertLessEqual(abs(g.x + g.width / 2 - SCREEN_SIZE[0] / 2), 2, g)
        self.assertLessEqual(abs(g.y + g.height / 2 - SCREEN_SIZE[1] / 2), 2, g)

    def test_first_picture(self):
        shot = self.game.settled()
        shot.save("startup")
        for name in POSTS:
            self.assertColour(shot.pixel(*centre(self.control(name))), GREEN, f"centre of post {name}")
        self.assertColour(shot.pixel(*EASY_BODY_CENTRE), RED, "centre of the Easy bug's body")
        self.assertFalse(near(shot.pixel(565, 374), RED), "the body is still its stored 70 pixels wide")
        self.assertEqual(bug_diameters(shot), (28, 56), "Easy head and body diameters")
        self.assertColour(shot.pixel(*END_LINE), BLACK, "middle of the End line")
        nine, ten = self.control("Shape9"), self.control("Shape10")
        gap = range(nine["left"] + nine["width"] + 1, ten["left"])
        y = END_LINE[1]
        self.assertEqual([shot.pixel(x, y + dy) == BLACK for dy in (-3, -1, 0, 1, 3) for x in gap],
                         [dy in (-1, 0, 1) for dy in (-3, -1, 0, 1, 3) for x in gap],
                         "the End line: 3 black rows across the whole gap between Shape9 and Shape10")
        self.assertEqual(oval_through_gates(shot), dict.fromkeys(("start", "right", "top", "bottom"), False),
                         "the oval outside the start flash")

        digits = clock_digits(shot)
        self.assertGreater(len(digits), 500, "dark pixels of the bold 00:00 in the timer panel")
        xs, ys = [x for x, _ in digits], [y for _, y in digits]
        width, height = CLOCK[2] - 8, CLOCK[3] - 8
        self.assertLessEqual(abs((min(xs) + max(xs)) / 2 - width / 2), 8, "digits centred across the panel")
        self.assertLessEqual(abs((min(ys) + max(ys)) / 2 - height / 2), 6, "digits centred down the panel")
        self.assertGreater(max(xs) - min(xs), width // 3, "digits fitted to the panel, not left at a small size")
        self.assertGreater(max(ys) - min(ys), height // 2, "digits fitted to the panel, not left at a small size")

        memo = self.control("Memo1")
        corner = (memo["left"] + memo["width"] - 6, memo["top"] + memo["height"] - 6)
        self.assertColour(shot.pixel(*corner), MEMO, "blank corner inside Memo1", tolerance=0)

        credit = self.control("StaticText1")
        blue = sum(1 for _, rgb in shot.pixels(0, credit["top"], credit["width"], credit["top"] + credit["height"])
                   if near(rgb, BLUE, 60))
        self.assertGreater(blue, 50, "blue text pixels in the credit line")

    def test_expert_restores_the_design_size(self):
        group = self.control("BugSizeGrp")
        # The third of three columns, inside the frame below the caption: the "Expert" text is the dark there.
        left, right = group["left"] + 2 * group["width"] // 3 + 2, group["left"] + group["width"] - 4
        top, bottom = group["top"] + 20, group["top"] + group["height"] - 4
        text = dark_mask(self.picture, left, top, right - left, bottom - top)
        self.assertTrue(text, "no text in the third column of the Bug Size group")
        xs, ys = [x for x, _ in text], [y for _, y in text]
        self.game.click(left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2)
        shot = self.game.wait_for(lambda p: bug_diameters(p) == (35, 70), "the bug at its 70 px design size")
        shot.save("startup-expert")
        self.assertColour(shot.pixel(*EXPERT_BODY_CENTRE), RED, "centre of the Expert body")
        self.assertColour(shot.pixel(498, 381), (240, 240, 240), "left of the Expert body", tolerance=40)
        self.assertColour(shot.pixel(569, 381), (240, 240, 240), "right of the Expert body", tolerance=40)

    def test_window_icon_for_title_bar_and_task_switcher(self):
        # Set just after the first paint, which may have reached the screen a moment before.
        wait_until(lambda: "Icon (" in self.game.property("_NET_WM_ICON"), "the window's icon", timeout=5.0)
        icon = self.game.property("_NET_WM_ICON")
        self.assertRegex(icon, r"^_NET_WM_ICON\(CARDINAL\) = ", "the window has no _NET_WM_ICON")
        self.assertIn("Icon (32 x 32)", icon)
        self.assertRegex(self.game.property("WM_CLASS"), r'"tarnwick"', "WM_CLASS to match the desktop entry")


if __name__ == "__main__":
    unittest.main()
