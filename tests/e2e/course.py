# SPDX-License-Identifier: MIT
"""Where the course stands in the design layout after the first layout pass (a = 1), and how to read it."""

import time

from harness import dark_mask, red_centroid

BLACK = (0, 0, 0)
GREEN = (128, 255, 0)  # 65408 = 0x00FF80
TRACK_RECT = (534, 87, 1026, 597)  # the course oval's box: the middles of the four gates
MIDDLE_ROW = (TRACK_RECT[1] + TRACK_RECT[3]) // 2
MIDDLE_COLUMN = (TRACK_RECT[0] + TRACK_RECT[2]) // 2
EASY_BODY_CENTRE = (532, 374)  # 56 x 56 at 504, 346
END_LINE = (534, 423)  # from (485, 423) to (583, 423), 3 pixels wide
CLOCK = (656, 335, 228, 50)  # the timer panel: centred on Shape3, level with Shape1
COURSE_AREA = (380, 0, 1200, 700)  # the bug's red pixels lie in it while it stays near the Start gate
BUG_COLUMNS = (490, 575)  # clear of the posts beside the bug at home


def black_near(picture, x, y, dx, dy):
    return any(picture.pixel(x + i, y + j) == BLACK for i in range(-dx, dx + 1) for j in range(-dy, dy + 1))


def oval_through_gates(picture):
    """Which gates' middles the oval's black pixels pass through (a 3 px pen, placed by the drawing library:
    a few pixels' play). The bug covers the Start gate's middle, so there the oval is looked for in the same
    column just above the bug's head."""
    left, top, right, bottom = TRACK_RECT
    return {
        "start": all(black_near(picture, left, y, 3, 0) for y in range(312, 328, 3)),
        "right": all(black_near(picture, right, y, 3, 0) for y in range(MIDDLE_ROW - 6, MIDDLE_ROW + 7, 3)),
        "top": black_near(picture, MIDDLE_COLUMN, top, 0, 3),
        "bottom": black_near(picture, MIDDLE_COLUMN, bottom, 0, 3),
    }


def clock_digits(picture):
    """The dark pixels inside the timer panel's bevel: its bold digits."""
    left, top, width, height = CLOCK
    return dark_mask(picture, left + 4, top + 4, width - 8, height - 8)


def bug_position(picture):
    """The centroid of the bug's red pixels and their count."""
    return red_centroid(picture, *COURSE_AREA)


def watch_flash(game, timeout=10.0):
    """Screenshots from a Start click until the flash is over: the oval gone and the End line back, which no
    phase of the flash shows (an off phase wipes both), however slowly the screenshots come. The screenshots
    that showed the oval, with the gates it passed, and the first picture after the flash."""
    seen = []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        picture = game.screenshot()
        gates = oval_through_gates(picture)
        if any(gates.values()):
            seen.append((picture, gates))
        elif seen and picture.pixel(*END_LINE) == BLACK:
            return seen, picture
    raise AssertionError(f"no start flash that ended within {timeout} s")


def hold_up_on_the_speed_slider(game, controls, seconds):
    """Clicks the speed slider's thumb, which gives it the keys, and holds Up: the bug drives straight up."""
    bar = controls["VBar"]
    game.click(bar["left"] + bar["width"] // 2, bar["top"] + 11)
    game.keydown("Up")
    time.sleep(seconds)
    game.keyup("Up")
