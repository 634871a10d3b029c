# SPDX-License-Identifier: MIT
"""The game under openbox, a real X11 window manager: the framed window centred, the first resize through the
window manager scaled by the outer size, and a close through the window manager mid-race."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import GREEN, bug_position, hold_up_on_the_speed_slider, watch_flash  # noqa: E402
from harness import GameTestCase, OpenboxServer, centre, layout, near, wait_until  # noqa: E402
from test_resize import scaled  # noqa: E402

CLIENT_HEIGHT = 600  # the first resize: client 1468 x 784 to 1468 x 600


def post_box(picture, around, reach=30):
    """A post's box from its green fill, which lies one pixel inside the box's top left corner and spans the
    circle's diameter less its outline on both sides; searched within reach of the client pixel around."""
    x0, y0 = around
    fill = [(x, y) for (x, y), rgb in picture.pixels(x0 - reach, y0 - reach, x0 + reach, y0 + reach) if rgb == GREEN]
    if not fill:
        return None
    left, top = min(x for x, _ in fill) - 1, min(y for _, y in fill) - 1
    return left, top, max(x for x, _ in fill) - left + 2, max(y for _, y in fill) - top + 2


class OpenboxTest(GameTestCase):
    SCREEN = (1920, 1200)
    DESKTOP = OpenboxServer

    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.home = self.game.wait_for(lambda p: near(p.pixel(*centre(self.controls["Shape1"])), GREEN),
                                       "Shape1 painted green")
        wait_until(lambda: self.xserver.frame_extents(self.game), "the window's frame extents")
        self.extents = self.xserver.frame_extents(self.game)

    def framed(self):
        """The framed window's left, top, width and height on the screen."""
        g, (left, right, top, bottom) = self.game.geometry(), self.extents
        return g.x - left, g.y - top, g.width + left + right, g.height + top + bottom

    def test_framed_window_centred(self):
        self.assertGreater(sum(self.extents), 0, "openbox drew no frame")

        def centred():
            x, y, width, height = self.framed()
            return abs(x + width / 2 - self.SCREEN[0] / 2) <= 1 and abs(y + height / 2 - self.SCREEN[1] / 2) <= 1
        try:
            wait_until(centred, "the framed window centred", timeout=5.0)
        except RuntimeError as e:
            self.fail(f"{e}: at {self.framed()} on a {self.SCREEN} screen, frame extents {self.extents}")
        self.game.settled()
        self.assertTrue(centred(), f"the framed window {self.framed()} moved off the centre")

    def test_first_resize_scales_by_the_outer_size(self):
        _, _, width, height = self.framed()
        a = (CLIENT_HEIGHT + height - self.game.geometry().height) / height
        shape1 = self.controls["Shape1"]
        expected = scaled(shape1, a)
        by_client = scaled(shape1, CLIENT_HEIGHT / self.game.geometry().height)
        self.assertNotEqual(expected, by_client, "this frame does not tell the outer ratio from the client's")

        self.game.resize(self.game.geometry().width, CLIENT_HEIGHT)
        box = (expected["left"], expected["top"], expected["width"], expected["height"])
        shot = self.game.wait_for(lambda p: post_box(p, centre(expected)) == box,
                                  f"Shape1 at {box}, scaled by the outer ratio {a:.4f}")
        shot.save("openbox-first-resize")

    def test_close_through_the_window_manager_mid_race(self):
        self.game.click(*centre(self.controls["StartBtn"]))
        watch_flash(self.game)
        hold_up_on_the_speed_slider(self.game, self.controls, 1)
        (_, y0, _), (_, y1, _) = bug_position(self.home), bug_position(self.game.screenshot())
        self.assertGreater(y0 - y1, 10, "no race running: the bug did not move up with Up held")
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
