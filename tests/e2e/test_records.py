# SPDX-License-Identifier: MIT
"""Best laps as a player keeps them: a lap finished at the End line survives a restart and shows on the command
line and in the dialog of the window's context menu."""

import fcntl
import os
import stat
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, watch_flash  # noqa: E402
from harness import Game, GameTestCase, centre, dark, layout  # noqa: E402

BACKGROUND = (700, 200)  # clear of every control, and so the space right of and below it
HEADER = "Bug Size  Best time  Distance  Shortest distance  Laps  With penalty"
EASY_WITH_PENALTY = "Easy      -          -         -                  1     1"


class RecordsTest(GameTestCase):
    def setUp(self):
        super().setUp()
        self.controls = layout()["controls"]
        self.records = os.path.join(self.xserver.data_dir, "tarnwick", "records.json")
        self.home = self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")
        self.said = []  # the lines the test expects the game to print

    def tearDown(self):
        self.assertEqual(self.game.unexpected_output(), self.said, "the game printed other lines than expected")

    def records_text(self):
        env = {k: v for k, v in self.game.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        done = subprocess.run([self.game.binary, "--records"], env=env, capture_output=True, timeout=10)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        self.assertEqual(done.stderr, b"")
        return done.stdout.decode().splitlines()

    def focus_speed_slider(self, picture):
        """Clicks the speed slider's thumb, its lightest pixels: the arrows then steer instead of moving the focus."""
        bar = self.controls["VBar"]
        light = [xy for xy, rgb in picture.pixels(bar["left"], bar["top"], bar["left"] + bar["width"],
                                                   bar["top"] + bar["height"]) if min(rgb) >= 245]
        self.assertTrue(light, "no thumb found on the speed slider")
        xs, ys = [x for x, _ in light], [y for _, y in light]
        self.game.click((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)

    def wait_for_window(self, name, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.game.xdotool("search", "--onlyvisible", "--name", name, check=False).stdout.split()
            if found:
                return int(found[0])
            time.sleep(0.05)
        path = self.game.screenshot().save(f"records-no-window-{int(time.time())}")
        raise AssertionError(f"no window named {name!r} within {timeout} s (screen in {path})")

    def race_backwards_over_the_end_line(self):
        """Starts a race and holds Down: the bug backs over the End line, a lap with the penalty."""
        self.game.click(*centre(self.controls["StartBtn"]))
        _, after = watch_flash(self.game)
        self.focus_speed_slider(after)
        self.game.keydown("Down")
        deadline = time.monotonic() + 10
        while not os.path.isfile(self.records) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.game.keyup("Down")
        self.assertTrue(os.path.isfile(self.records), "no lap written 10 s after holding Down from the start")

    def test_a_lap_kept_from_the_file_by_another_copy_is_written_at_close(self):
        folder = os.path.dirname(self.records)
        os.makedirs(folder, exist_ok=True)
        with open(self.records + ".lock", "w") as other:  # another copy holds the lock for the whole race
            fcntl.flock(other, fcntl.LOCK_EX)
            self.game.click(*centre(self.controls["StartBtn"]))
            _, after = watch_flash(self.game)
            self.focus_speed_slider(after)
            self.game.keydown("Down")
            deadline = time.monotonic() + 10
            while not any("another copy of the game holds" in line for line in self.game.output()):
                self.assertLess(time.monotonic(), deadline, "no word of the lap kept from the file 10 s after holding Down")
                time.sleep(0.05)
            self.game.keyup("Down")
            self.assertFalse(os.path.isfile(self.records), "the lap was written under another copy's lock")
        self.said = [f"tarnwick: the best laps cannot be saved to {self.records} now: another copy of the game holds "
                     f"{self.records}.lock; they are kept and tried again at the next lap and when the game closes"]
        self.assertClosesCleanly()  # the lock let go: the close gives the lap its last try
        self.assertEqual(self.records_text()[:2], [HEADER, EASY_WITH_PENALTY])

    def test_a_lap_reversed_through_the_end_line_is_kept_across_a_restart(self):
        self.assertEqual(self.records_text()[:2], [HEADER, "Easy      -          -         -                  0     0"])
        self.race_backwards_over_the_end_line()
        self.game.settled().save("records-lap-with-penalty")
        self.assertClosesCleanly()

        self.assertEqual(self.records_text()[:4], [HEADER, EASY_WITH_PENALTY,
                                                   "Harder    -          -         -                  0     0",
                                                   "Expert    -          -         -                  0     0"])
        self.game.stop()
        self.game = Game(self.xserver)
        self.addCleanup(self.game.stop)
        self.game.start()
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted after the restart")
        self.game.click(*BACKGROUND, button=3)
        x, y = BACKGROUND
        menu = self.game.wait_for(lambda p: any(dark(rgb) for _, rgb in p.pixels(x, y, x + 150, y + 50)),
                                  "the context menu's texts beside the pointer")
        self.game.xdotool("key", "Down", "Return")
        dialog = self.wait_for_window("^Best laps$")
        picture = self.game.settled()
        picture.save("records-dialog")
        menu.save("records-menu")
        self.game.xdotool("windowfocus", "--sync", dialog)
        self.game.xdotool("key", "Escape")
        deadline = time.monotonic() + 5
        while self.game.xdotool("search", "--onlyvisible", "--name", "^Best laps$", check=False).stdout.split():
            self.assertLess(time.monotonic(), deadline, "the dialog did not close on Escape")
            time.sleep(0.05)
        self.assertClosesCleanly()

    def test_keys_reach_the_window_when_the_best_laps_close(self):
        # No window manager gives the keyboard back when the dialog goes: the window takes it, and Ctrl+Q closes.
        self.game.key("ctrl+h")
        dialog = self.wait_for_window("^Best laps$")
        self.game.xdotool("windowfocus", "--sync", dialog)
        self.game.xdotool("key", "Escape")
        deadline = time.monotonic() + 5
        while self.game.xdotool("search", "--onlyvisible", "--name", "^Best laps$", check=False).stdout.split():
            self.assertLess(time.monotonic(), deadline, "the dialog did not close on Escape")
            time.sleep(0.05)
        time.sleep(0.3)
        sent = time.monotonic()
        self.game.xdotool("key", "ctrl+q")
        code = self.game.wait(3.0)
        self.assertEqual(code, 0, f"Ctrl+Q after the dialog closed: still running {time.monotonic() - sent:.1f} s on")


class OddRecordFilesTest(RecordsTest):
    """FIFOs where the records file and its lock belong: the window opens all the same, the FIFO is kept aside
    unopened, and the lap is kept under a lock on the data folder."""

    test_a_lap_reversed_through_the_end_line_is_kept_across_a_restart = None
    test_a_lap_kept_from_the_file_by_another_copy_is_written_at_close = None
    test_keys_reach_the_window_when_the_best_laps_close = None

    def setUp(self):
        self.xserver = self.DESKTOP(self.SCREEN).start()
        self.addCleanup(self.xserver.stop)
        folder = os.path.join(self.xserver.data_dir, "tarnwick")
        os.makedirs(folder)
        for name in ("records.json", "records.json.lock"):
            os.mkfifo(os.path.join(folder, name))
        self.game = Game(self.xserver)
        self.addCleanup(self.game.stop)
        self.game.start()
        self.controls = layout()["controls"]
        self.records = os.path.join(folder, "records.json")
        self.aside = None
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted")

    def tearDown(self):
        folder = os.path.dirname(self.records)
        self.assertEqual(self.game.unexpected_output(), [
            f"tarnwick: the lock {self.records}.lock is a FIFO (named pipe), not a regular file; the laps are saved "
            f"under a lock on the folder {folder} instead",
            f"tarnwick: the best laps file {self.records} is a FIFO (named pipe), not a regular file; it was kept as "
            f"{self.aside} and the game starts with no best laps"])

    def test_a_lap_is_kept_beside_a_fifo(self):
        folder = os.path.dirname(self.records)
        asides = [n for n in os.listdir(folder) if n.startswith("records.json.unreadable-")]
        self.assertEqual(len(asides), 1, os.listdir(folder))
        self.aside = os.path.join(folder, asides[0])
        self.assertTrue(stat.S_ISFIFO(os.lstat(self.aside).st_mode))
        self.race_backwards_over_the_end_line()
        self.assertClosesCleanly()
        self.assertEqual(self.records_text()[:2], [HEADER, EASY_WITH_PENALTY])


if __name__ == "__main__":
    unittest.main()
