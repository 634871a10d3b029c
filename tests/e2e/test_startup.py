"""The window as the player first sees it, and closing it from the window manager."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SCREEN_SIZE, GameTestCase, centre, layout, near  # noqa: E402

GREEN = (128, 255, 0)  # 65408 = 0x00FF80
RED = (255, 0, 0)
MEMO = (255, 255, 221)  # 14548991 = 0xDDFFFF
BLUE = (0, 0, 255)
BLACK = (0, 0, 0)
POSTS = [f"Shape{n}" for n in range(1, 11)]
EASY_BODY_CENTRE = (532, 374)  # 56 x 56 at 504, 346
END_LINE = (534, 423)  # from (485, 423) to (583, 423), 3 pixels wide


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
        self.assertColour(shot.pixel(*END_LINE), BLACK, "middle of the End line")

        memo = self.control("Memo1")
        corner = (memo["left"] + memo["width"] - 6, memo["top"] + memo["height"] - 6)
        self.assertColour(shot.pixel(*corner), MEMO, "blank corner inside Memo1", tolerance=0)

        credit = self.control("StaticText1")
        blue = sum(1 for _, rgb in shot.pixels(0, credit["top"], credit["width"], credit["top"] + credit["height"])
                   if near(rgb, BLUE, 60))
        self.assertGreater(blue, 50, "blue text pixels in the credit line")

    def test_close_from_window_manager_ends_with_exit_code_0(self):
        self.assertTrue(self.game.running())
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
