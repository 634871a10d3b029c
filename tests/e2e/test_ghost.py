# SPDX-License-Identifier: MIT
"""The best lap's ghost as a player races it, and the best laps' progress chart: with a best lap, its path and the
switch seeded in a private data and configuration folder, the faint outline runs ahead of a bug left standing
at home, and the best-laps dialog draws the chart of the laps run."""

import json
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import EASY_BODY_CENTRE, bug_position, watch_flash  # noqa: E402
from harness import Game, GameTestCase, XServer, centre, dark, layout  # noqa: E402

OUTLINE = (232, 160, 160)  # the ghost's pale red
BEST_LINE = (208, 16, 16)  # the chart's best-so-far line
LAP_DOT = (106, 127, 154)  # a lap's dot on the chart
BACKGROUND = (700, 200)
# The ghost's column: the Easy bug's body at home spans x 504..559; its path goes straight up at 100 px/s.
COLUMN = (480, 585)
HEAD_TOP_AT_THE_END = 329 - 250


def lap(when, ms, distance, penalty=False):
    return {"when": when, "bugSize": "Easy", "timeMs": ms, "distance": distance, "penalty": penalty}


def straight_up():
    """Easy's bug at home, then 100 px/s up for 2.5 s, a place every 10 ms: body and head corners."""
    places = []
    for step in range(251):
        t, rise = step * 10.0, step * 1.0
        places += [t, 504, 346 - rise, 518, 329 - rise]
    return places


def count(picture, rgb):
    """Pixels of exactly this colour anywhere on the screen."""
    target, data = bytes(rgb), picture.rgb
    return sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == target)


class GhostTest(GameTestCase):
    def setUp(self):
        self.xserver = XServer(self.SCREEN).start()
        self.addCleanup(self.xserver.stop)
        self.config = tempfile.mkdtemp(prefix="tarnwick-config-")
        folder = os.path.join(self.xserver.data_dir, "tarnwick")
        os.makedirs(folder)
        laps = [lap("2026-12-20T18:02:11", 48213, 1712), lap("2026-12-20T18:04:40", 641377, 612, True),
                lap("2026-12-21T09:15:03", 39940, 1693), lap("2026-12-22T21:47:30", 43005, 1655),
                lap("2026-12-22T21:49:02", 31888, 1590), lap("2026-12-23T10:00:00", 35120, 1610)]
        best = laps[4]
        with open(os.path.join(folder, "records.json"), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "laps": laps}, f)
        with open(os.path.join(folder, "ghost-Easy.json"), "w", encoding="utf-8") as f:
            json.dump({"version": 1, "bugSize": "Easy", "places": straight_up(),
                       "lap": {"when": best["when"], "timeMs": best["timeMs"], "distance": best["distance"]}}, f)
        os.makedirs(os.path.join(self.config, "tarnwick"))
        with open(os.path.join(self.config, "tarnwick", "settings.ini"), "w", encoding="utf-8") as f:
            f.write("[General]\nghost=true\n")
        self.game = Game(self.xserver, env={"XDG_CONFIG_HOME": self.config})
        self.addCleanup(self.game.stop)
        self.game.start()
        self.controls = layout()["controls"]
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.config, ignore_errors=True)

    @staticmethod
    def outline_rows(picture):
        """The rows of the course's column that show the ghost's colour."""
        return sorted({y for (_, y), rgb in picture.pixels(COLUMN[0], 20, COLUMN[1], 420) if rgb == OUTLINE})

    def test_the_ghost_runs_ahead_of_a_standing_bug(self):
        self.assertEqual(self.outline_rows(self.game.screenshot()), [], "a ghost before any race")
        self.game.click(*centre(self.controls["StartBtn"]))
        watch_flash(self.game)
        tops = []
        deadline = time.monotonic() + 6
        while time.monotonic() < deadline and (not tops or tops[-1] > HEAD_TOP_AT_THE_END):
            picture = self.game.screenshot()
            rows = self.outline_rows(picture)
            if rows:
                tops.append(rows[0])
                if len(tops) == 2:
                    picture.save("ghost-race")
        self.assertTrue(tops, "no ghost seen within 6 s of the race's start")
        # Its highest row, the head's, rises from where the bug's head is to where the path ends, 250 px up, and
        # stays there; the bug stays at home.
        self.assertLessEqual(tops[0], 329 + 2)
        self.assertEqual(tops[-1], HEAD_TOP_AT_THE_END)
        time.sleep(0.5)
        self.assertEqual(self.outline_rows(self.game.screenshot())[0], HEAD_TOP_AT_THE_END)
        self.assertEqual(tops, sorted(tops, reverse=True), f"the ghost went down: {tops}")
        x, y, _ = bug_position(self.game.screenshot())
        self.assertLess(abs(x - EASY_BODY_CENTRE[0]) + abs(y - EASY_BODY_CENTRE[1]), 6)
        self.assertClosesCleanly()

    def test_the_dialog_draws_the_progress_chart(self):
        self.game.click(*BACKGROUND, button=3)
        x, y = BACKGROUND
        self.game.wait_for(lambda p: any(dark(rgb) for _, rgb in p.pixels(x, y, x + 150, y + 50)),
                           "the context menu's texts beside the pointer")
        self.game.xdotool("key", "Down", "Return")
        deadline = time.monotonic() + 5
        while not self.game.xdotool("search", "--onlyvisible", "--name", "^Best laps$", check=False).stdout.split():
            self.assertLess(time.monotonic(), deadline, "no best-laps dialog")
            time.sleep(0.05)
        picture = self.game.settled()
        path = picture.save("records-chart")
        line, dots = count(picture, BEST_LINE), count(picture, LAP_DOT)
        self.assertGreater(line, 100, f"no best-so-far line on the chart (screen in {path})")
        self.assertGreaterEqual(dots, 5 * 9, f"not five laps' dots on the chart (screen in {path})")
        self.game.xdotool("key", "Escape")
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
