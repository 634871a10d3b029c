# SPDX-License-Identifier: MIT
"""The game from the keyboard: the focus frame, Space on a focused button, and a released arrow."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, oval_through_gates, watch_flash  # noqa: E402
from harness import GameTestCase, centre, dark_mask, layout  # noqa: E402

FLASH_SEEN = 0.9  # seconds from the key to the flash on screen: its on phases are 0-0.25 and 0.5-0.75 s
FOCUS_BLUE = 60  # the style's focus frame is this much bluer than red; the plain outline is grey


def framed(picture, control):
    """Whether the control's left outline, halfway down, shows the style's focus frame."""
    r, _, b = picture.pixel(control["left"], control["top"] + control["height"] // 2)
    return b - r > FOCUS_BLUE


def thumb_x(picture, bar):
    """The mean column of the slider's lightest pixels: its thumb."""
    xs = [x for (x, _), rgb in picture.pixels(bar["left"], bar["top"], bar["left"] + bar["width"],
                                              bar["top"] + bar["height"]) if min(rgb) >= 245]
    return sum(xs) / len(xs) if xs else None


class KeyboardTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def test_tab_to_start_and_press_space(self):
        reset, start = self.controls["ResetBtn"], self.controls["StartBtn"]
        first = self.game.wait_for(lambda p: framed(p, reset), "the focus frame on ResetBtn, focused first")
        self.assertFalse(framed(first, start), "StartBtn framed without the focus")
        self.game.key("Tab", "Tab", "Tab", "Tab")
        tabbed = self.game.wait_for(lambda p: framed(p, start), "the focus frame on StartBtn after four Tabs")
        self.assertFalse(framed(tabbed, reset), "ResetBtn still framed after the focus left it")

        pressed = time.monotonic()
        self.game.key("space")
        seen = None
        while seen is None and time.monotonic() - pressed < FLASH_SEEN:
            picture = self.game.screenshot()
            if any(oval_through_gates(picture).values()):
                seen = time.monotonic() - pressed
        self.assertIsNotNone(seen, f"no start flash within {FLASH_SEEN} s of Space on the focused StartBtn")
        print(f"flash seen {seen:.3f} s after Space", file=sys.stderr)
        watch_flash(self.game)

    def test_arrow_released_after_clicking_the_checked_item(self):
        bar, group = self.controls["VBar"], self.controls["BugSizeGrp"]
        # The first of three columns, inside the frame below the caption: the "Easy" text is the dark there.
        left, right = group["left"] + 4, group["left"] + group["width"] // 3
        top, bottom = group["top"] + 20, group["top"] + group["height"] - 4
        text = dark_mask(self.home, left, top, right - left, bottom - top)
        self.assertTrue(text, "no text in the first column of the Bug Size group")
        easy = (left + sum(x for x, _ in text) // len(text), top + sum(y for _, y in text) // len(text))
        still = thumb_x(self.home, bar)
        self.assertIsNotNone(still, "no thumb found on the speed slider")

        self.game.click(*centre(self.controls["StartBtn"]))
        watch_flash(self.game)
        self.game.click(*centre(self.controls["Memo1"]))  # the memo takes arrows: Up steers
        # Released well before the keyboard's auto-repeat sets in, which would move the focus on from the item.
        self.game.keydown("Up")
        time.sleep(0.2)
        self.game.click(*easy)  # checked already: the focus moves to the group and nothing else happens
        self.game.keyup("Up")
        released = thumb_x(self.game.screenshot(), bar)
        time.sleep(1.0)
        later = self.game.screenshot()
        later.save("keyboard-after-release")
        self.assertGreater(released, still + 3, "holding Up did not raise the speed")
        self.assertLess(abs(thumb_x(later, bar) - released), 1.5,
                        f"the speed kept changing after Up was released: thumb {released:.1f} -> "
                        f"{thumb_x(later, bar):.1f}")


if __name__ == "__main__":
    unittest.main()
