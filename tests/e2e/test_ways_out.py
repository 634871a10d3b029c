# SPDX-License-Identifier: MIT
"""Every way out keeps a lap that waits to be saved: a lap finished while another copy holds the records' lock is
written when the game ends by SIGTERM, SIGINT or SIGHUP (through the window's own close, the exit status naming the
signal), on X11 and on Wayland, and when the X server goes away (status 1)."""

import fcntl
import json
import os
import re
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, watch_flash  # noqa: E402
from harness import GameTestCase, WestonServer, centre, layout  # noqa: E402

END_TIMEOUT = 5.0  # seconds from the signal to the exit: the close's wait for the lock is one of them
WAITING = r"the best laps cannot be saved to .*records\.json now: .*tried again at the next lap and when the game closes"
BROKEN = r"^The (X11|Wayland) connection broke"  # the toolkit's own report of the lost display


class WaysOutTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.folder = os.path.join(self.xserver.data_dir, "tarnwick")
        self.records = os.path.join(self.folder, "records.json")
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def tearDown(self):
        expected = [WAITING, BROKEN]
        self.assertEqual([line for line in self.game.unexpected_output()
                          if not any(re.search(p, line) for p in expected)], [],
                         "the game printed lines not judged harmless")

    def laps_in_file(self):
        with open(self.records, encoding="utf-8") as f:
            return json.load(f)["laps"]

    def finish_a_lap_while_locked(self):
        """Holds the lock another copy would hold, backs the bug over the End line (a lap with the penalty) and
        lets the lock go once the game said the lap waits."""
        os.makedirs(self.folder, exist_ok=True)
        lock = open(self.records + ".lock", "a+")
        self.addCleanup(lock.close)
        fcntl.flock(lock, fcntl.LOCK_EX)
        self.game.click(*centre(self.controls["StartBtn"]))
        _, after = watch_flash(self.game)
        bar = self.controls["VBar"]
        self.game.click(bar["left"] + bar["width"] // 2, bar["top"] + 11)
        self.game.keydown("Down")
        deadline = time.monotonic() + 10
        while not any(re.search(WAITING, line) for line in self.game.output()):
            self.assertLess(time.monotonic(), deadline, f"no lap waiting 10 s after holding Down: {self.game.output()}")
            time.sleep(0.05)
        self.game.keyup("Down")
        self.assertFalse(os.path.exists(self.records), "the lap was written under the held lock")
        fcntl.flock(lock, fcntl.LOCK_UN)

    def assertEndsBySignal(self, number):
        self.finish_a_lap_while_locked()
        self.game.process.send_signal(number)
        code = self.game.wait(END_TIMEOUT)
        self.assertIsNotNone(code, f"still running {END_TIMEOUT} s after signal {number}")
        self.assertEqual(code, -number, f"ended with {code}, not by signal {number}")
        self.assertEqual(len(self.laps_in_file()), 1, "the waiting lap is not in the file")

    def test_sigterm(self):
        self.assertEndsBySignal(signal.SIGTERM)

    def test_sigint(self):
        self.assertEndsBySignal(signal.SIGINT)

    def test_sighup(self):
        self.assertEndsBySignal(signal.SIGHUP)

    def lose_the_display(self):
        self.xserver.process.kill()
        self.xserver.process.wait()

    def test_lost_display(self):
        self.finish_a_lap_while_locked()
        self.lose_the_display()
        code = self.game.wait(END_TIMEOUT)
        self.assertEqual(code, 1, "the lost display ends the game with status 1")
        self.assertEqual(len(self.laps_in_file()), 1, "the waiting lap is not in the file")

    def test_sigterm_mid_race(self):
        self.game.click(*centre(self.controls["StartBtn"]))
        watch_flash(self.game)
        self.game.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(END_TIMEOUT), -signal.SIGTERM)
        self.assertFalse(os.path.exists(self.records), "a race ended by a signal is no lap")


class WaysOutOnWaylandTest(WaysOutTest):
    DESKTOP = WestonServer

    @unittest.skip("Qt 6.4's Wayland client ends a broken connection with _exit(1), which runs no exit hook")
    def test_lost_display(self):
        pass


if __name__ == "__main__":
    unittest.main()
