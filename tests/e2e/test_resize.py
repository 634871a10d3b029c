# SPDX-License-Identifier: MIT
"""Making the window half as large again on both sides: the course scales, the bug keeps its size. A window
given other sizes and its first one again shows its first course again."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import GameTestCase, centre, dark_mask, layout, near, red_centroid, widest_red_run  # noqa: E402

GREEN = (128, 255, 0)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
BLANK = (1300, 100)  # a spot of bare window background at either size
POSTS = [f"Shape{n}" for n in range(1, 11)]
SIZE = (2202, 1176)  # 1.5 times the 1468 x 784 client area, which is the outer size without a window manager
CLOCK_SIZE = (228, 50)
COURSE_LEFT = 380  # right of the sliders and the memo, left of the first post


def moved(p, a):
    """A position after one layout at scale a: p + Round((a - 1) * p / 2), Python's round going half to even."""
    return p + round((a - 1) * p / 2)


def scaled(control, a):
    """A post after one layout: size first, from the present size, then position, from the present position."""
    return {"left": moved(control["left"], a), "top": moved(control["top"], a),
            "width": round(control["width"] * a), "height": round(control["height"] * a)}


def easy_bug(controls, a):
    """The Easy bug (f = 0.8) at the design Left and Top moved by one layout; the size is never scaled."""
    body, head = controls["Body"], controls["Head"]
    bw, hw = math.trunc(0.8 * body["width"]), math.trunc(0.8 * head["width"])
    return ({"left": math.trunc(0.2 * bw / 2 + moved(body["left"], a)), "top": moved(body["top"], a), "width": bw},
            {"left": math.trunc(0.2 * hw / 2 + moved(head["left"], a)),
             "top": math.trunc(0.2 * hw / 2 + moved(head["top"], a)), "width": hw})


class ResizeTest(GameTestCase):
    SCREEN = (2600, 1400)

    def test_one_and_a_half_times_both_sides(self):
        controls = layout()["controls"]
        g = self.game.geometry()
        self.assertEqual((g.width, g.height), (1468, 784), "no window manager: the outer size is the client size")
        a = min(SIZE[0] / g.width, SIZE[1] / g.height)
        self.assertEqual(a, 1.5)
        posts = {name: scaled(controls[name], a) for name in POSTS}
        self.assertEqual(posts["Shape1"], {"left": 581, "top": 419, "width": 30, "height": 28})
        self.assertEqual(posts["Shape9"], {"left": 581, "top": 518, "width": 30, "height": 28})
        body, head = easy_bug(controls, a)
        self.assertEqual((body["left"], body["top"], head["left"], head["top"]), (629, 432, 647, 411))

        before = self.game.wait_for(lambda p: near(p.pixel(*centre(controls["Shape1"])), GREEN), "the first paint")
        self.game.move_window(0, 0)
        self.game.resize(*SIZE)
        body_centre = (body["left"] + body["width"] // 2, body["top"] + body["width"] // 2)
        shot = self.game.wait_for(lambda p: p.pixel(*body_centre) == RED and near(p.pixel(*centre(posts["Shape1"])), GREEN),
                                  "the course laid out again at 1.5 times")
        shot = self.game.settled()
        shot.save("resize-1.5")

        for name, post in posts.items():
            self.assertColour(shot.pixel(*centre(post)), GREEN, f"centre of {name} at {post}")
        self.assertEqual(centre(posts["Shape1"]), (596, 433))
        background = before.pixel(*BLANK)
        for name, post in posts.items():
            # The circle's diameter is the box's shorter side (28 from 19 * 1.5 = 28.5, ties to even), set
            # against the box's top, or a row lower in a box one taller than wide.
            x = post["left"] + post["width"] // 2
            drawn = [y for y in range(post["top"] - 3, post["top"] + post["height"] + 3)
                     if not near(shot.pixel(x, y), background, 8)]
            diameter = min(post["width"], post["height"])
            self.assertEqual((drawn[0], len(drawn)), (post["top"] + (post["height"] - diameter) // 2, diameter),
                             f"{name}'s circle down its middle column in the box {post}")
        old = centre(controls["Shape6"])
        self.assertFalse(near(shot.pixel(*old), GREEN), f"Shape6 still painted at its old centre {old}")

        rows = range(body["top"], body["top"] + body["width"])
        columns = (body["left"] - 10, body["left"] + body["width"] + 10)
        self.assertEqual(widest_red_run(shot, rows, *columns), 56, "the body's diameter at its moved home")
        head_rows = range(head["top"], body["top"])
        self.assertEqual(widest_red_run(shot, head_rows, head["left"] - 10, head["left"] + 38), 28, "the head's diameter")
        self.assertIsNone(red_centroid(shot, 490, 320, 575, 420), "red left at the bug's old home")

        nine, ten = posts["Shape9"], posts["Shape10"]
        line_y = nine["top"] + nine["height"] // 2
        line = range(nine["left"] + nine["width"] + 2, ten["left"] - 1)
        black = [x for x in line if shot.pixel(x, line_y) == BLACK]
        self.assertEqual(len(black), len(line), f"the End line from Shape9 to Shape10 at y {line_y}")
        self.assertEqual(before.pixel(534, 423), BLACK)
        self.assertNotEqual(shot.pixel(534, 423), BLACK, "the End line left at its old place")

        three = posts["Shape3"]
        clock_left = three["left"] + three["width"] // 2 - CLOCK_SIZE[0] // 2
        digits = dark_mask(shot, clock_left + 4, posts["Shape1"]["top"] + 4, CLOCK_SIZE[0] - 8, CLOCK_SIZE[1] - 8)
        self.assertGreater(len(digits), 500, f"the clock's digits at {clock_left}, {posts['Shape1']['top']}")
        self.assertClosesCleanly()

    def assertSizesComeBack(self, *sizes):
        """The window given each size in turn, then its first again, shows the very course it first showed: every
        pixel right of the controls that the layout leaves alone."""
        controls = layout()["controls"]
        self.game.wait_for(lambda p: near(p.pixel(*centre(controls["Shape1"])), GREEN), "the first paint")
        self.game.move_window(0, 0)
        first = self.game.settled()
        g = self.game.geometry()
        for size in sizes:
            self.game.resize(*size)
            self.game.settled()
        self.game.resize(g.width, g.height)
        self.game.wait_for(lambda p: all(near(p.pixel(*centre(controls[name])), GREEN) for name in POSTS),
                           "every post back at its place")
        shot = self.game.settled()
        name = "resize-back-from-" + "-".join(f"{w}x{h}" for w, h in sizes)
        shot.save(name)
        changed = [(x, y) for (x, y), rgb in shot.pixels(COURSE_LEFT, 0, g.width, g.height) if rgb != first.pixel(x, y)]
        self.assertEqual(changed[:10], [], f"{len(changed)} pixels differ from the first picture (screen in {name})")
        self.assertClosesCleanly()

    def test_one_by_one_and_back(self):
        # Without a window manager nothing keeps the window at its smallest size: the display gives 1 x 1.
        self.assertSizesComeBack((1, 1))

    def test_narrowed_and_widened(self):
        self.assertSizesComeBack((955, 784), (955, 1025), (1468, 1025))


if __name__ == "__main__":
    unittest.main()
