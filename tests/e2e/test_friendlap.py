# SPDX-License-Identifier: MIT
"""A friend's lap opened as the desktop opens it, `tarnwick FILE`: the friend's ghost, in its own blue, runs ahead
of a bug left standing at home, and the race's end says above the clock how the lap compares; a broken file is
refused with a message box over the window. A drop onto the window is driven in the widget tests (an XDND drag
needs a client of its own)."""

import json
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, watch_flash  # noqa: E402
from harness import Game, GameTestCase, XServer, centre, layout  # noqa: E402

FRIEND_BLUE = (96, 160, 224)  # the friend's ghost
NOTICE_GREEN = (0, 128, 0)  # the notice above the clock
# The ghost's column: the Harder bug's body at home spans x 502..564; the path goes straight up at 100 px/s.
COLUMN = (480, 590)
HEAD_TOP_AT_THE_END = 328 - 250
# Above the clock (228 x 50 at 656, 335), where the notice stands.
ABOVE_THE_CLOCK = (560, 270, 990, 334)


def friends_lap():
    """Maria's Harder lap of 42.345 s, as her game exports it: 2.5 s straight up from home, a place every 10 ms."""
    places = []
    for step in range(251):
        places += [step * 10.0, 502, 346 - step, 517, 328 - step]
    return {"format": "tarnwick-lap", "version": 1, "bugSize": "Harder", "timeMs": 42345, "distance": 1530,
            "penalty": False, "date": "2026-12-31T18:04:05", "player": "Maria", "places": places}


class LapFileGame(GameTestCase):
    """The game started as the desktop opens a lap file: `tarnwick FILE`."""

    lap_text = None     # the lap file's contents; None: Maria's lap

    def setUp(self):
        self.xserver = XServer(self.SCREEN).start()
        self.addCleanup(self.xserver.stop)
        self.friends = tempfile.mkdtemp(prefix="tarnwick-friends-")
        self.addCleanup(shutil.rmtree, self.friends, ignore_errors=True)
        self.lap = os.path.join(self.friends, "Maria's lap.tarnwick-lap")
        with open(self.lap, "w", encoding="utf-8") as f:
            f.write(self.lap_text if self.lap_text is not None else json.dumps(friends_lap()))
        with open(self.lap, "rb") as f:
            self.lap_bytes = f.read()
        self.game = Game(self.xserver, args=[self.lap])
        self.addCleanup(self.game.stop)
        self.game.start()
        self.controls = layout()["controls"]
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")



class FriendLapTest(LapFileGame):
    def blue_rows(self, picture):
        return sorted({y for (_, y), rgb in picture.pixels(COLUMN[0], 20, COLUMN[1], 440) if rgb == FRIEND_BLUE})

    def test_the_friends_ghost_runs_ahead_and_the_end_compares(self):
        self.assertEqual(self.blue_rows(self.game.screenshot()), [], "a ghost before any race")
        self.game.click(*centre(self.controls["StartBtn"]))
        _, after = watch_flash(self.game)
        tops = []
        deadline = time.monotonic() + 6
        while time.monotonic() < deadline and (not tops or tops[-1] > HEAD_TOP_AT_THE_END):
            rows = self.blue_rows(self.game.screenshot())
            if rows:
                tops.append(rows[0])
                if len(tops) == 3:
                    self.game.screenshot().save("friend-ghost-race")
        self.assertTrue(tops, "no friend's ghost seen within 6 s of the race's start")
        self.assertLessEqual(tops[0], 328 + 2)
        self.assertEqual(tops[-1], HEAD_TOP_AT_THE_END)
        self.assertEqual(tops, sorted(tops, reverse=True), f"the ghost went down: {tops}")
        _, bug_y, _ = bug_position(self.game.screenshot())
        self.assertGreater(bug_y, 346, "the bug left home: the ghost is not ahead of it")

        # Backwards over the End line: a lap with the penalty, ten minutes slower than Maria's.
        bar = self.controls["VBar"]
        light = [xy for xy, rgb in after.pixels(bar["left"], bar["top"], bar["left"] + bar["width"],
                                                 bar["top"] + bar["height"]) if min(rgb) >= 245]
        self.assertTrue(light, "no thumb found on the speed slider")
        self.game.click(sum(x for x, _ in light) // len(light), sum(y for _, y in light) // len(light))
        records = os.path.join(self.xserver.data_dir, "tarnwick", "records.json")
        self.game.keydown("Down")
        deadline = time.monotonic() + 10
        while not os.path.isfile(records) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.game.keyup("Down")
        self.assertTrue(os.path.isfile(records), "no lap 10 s after holding Down from the start")
        picture = self.game.settled()
        path = picture.save("friend-lap-compared")
        ink = sum(1 for _, rgb in picture.pixels(*ABOVE_THE_CLOCK) if rgb == NOTICE_GREEN)
        self.assertGreater(ink, 100, f"no comparison above the clock (screen in {path})")
        with open(self.lap, "rb") as f:
            self.assertEqual(f.read(), self.lap_bytes, "the friend's file changed")
        self.assertEqual(sorted(os.listdir(os.path.join(self.xserver.data_dir, "tarnwick"))), ["records.json"])
        self.assertClosesCleanly()


class RefusedLapTest(LapFileGame):
    lap_text = '{"format":"tarnwick-lap","version":1,"bugSize":"Harder","timeMs":NaN}'

    def test_a_broken_file_is_refused_with_one_message(self):
        deadline = time.monotonic() + 10
        found = []
        while not found and time.monotonic() < deadline:
            found = self.game.xdotool("search", "--onlyvisible", "--name", "^Race a friend's lap$", check=False).stdout.split()
            time.sleep(0.05)
        path = self.game.screenshot().save("friend-lap-refused")
        self.assertTrue(found, f"no message box for the broken lap file (screen in {path})")
        self.game.xdotool("windowfocus", "--sync", found[0])
        self.game.xdotool("key", "Return")
        deadline = time.monotonic() + 5
        while self.game.xdotool("search", "--onlyvisible", "--name", "^Race a friend's lap$", check=False).stdout.split():
            self.assertLess(time.monotonic(), deadline, "the message box stayed")
            time.sleep(0.05)
        self.assertFalse(os.path.exists(os.path.join(self.xserver.data_dir, "tarnwick")), "the player's files changed")
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
