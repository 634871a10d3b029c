# SPDX-License-Identifier: MIT
"""The game under LANG=de_DE.UTF-8: the German window drawn, a race run to its end, the best laps in German on the
command line and in the window's dialog."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import bug_position, watch_flash  # noqa: E402
from harness import GameTestCase, centre, dark, layout  # noqa: E402

BACKGROUND = (700, 200)  # clear of every control, and so the space right of and below it


def german_locale(folder):
    """LANG=de_DE.UTF-8, and the locale itself built into folder where this system has its sources: then the game
    also meets a German player's number and date formats, not only the language's name."""
    env = {"LANG": "de_DE.UTF-8"}
    if shutil.which("localedef"):
        built = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.UTF-8")],
                               capture_output=True, timeout=60)
        if built.returncode == 0:
            env["LOCPATH"] = folder
    return env


class GermanTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.locales = tempfile.mkdtemp(prefix="tarnwick-locale-")
        cls.GAME_ENV = german_locale(cls.locales)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def answer(self, *args):
        """What the program prints for args without a display, in the game's environment."""
        env = {k: v for k, v in self.game.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        done = subprocess.run([self.game.binary, *args], env=env, capture_output=True, timeout=10)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        return done.stdout.decode().splitlines()

    def records_text(self):
        return self.answer("--records")

    def wait_for_window(self, name, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.game.xdotool("search", "--onlyvisible", "--name", name, check=False).stdout.split()
            if found:
                return int(found[0])
            time.sleep(0.05)
        path = self.game.screenshot().save(f"german-no-window-{int(time.time())}")
        raise AssertionError(f"no window named {name!r} within {timeout} s (screen in {path})")

    def test_a_race_and_the_best_laps_in_german(self):
        controls = layout()["controls"]
        self.assertEqual(self.game.title(), "Tarnwick Version 2.0")
        self.game.wait_for(lambda p: bug_position(p) is not None, "the bug painted").save("german-window")
        self.assertEqual(self.answer("--help")[:2], ["Aufruf: tarnwick [Optionen]",
                                                     "Tarnwick: Steuern Sie einen Käfer gegen die Uhr durch fünf Tore."])
        self.assertEqual(self.records_text()[0].split(), ["Käfergröße", "Bestzeit", "Strecke", "Kürzeste", "Strecke",
                                                          "Runden", "Mit", "Strafe"])

        # Backwards over the End line at once: a lap with the penalty.
        records = os.path.join(self.xserver.data_dir, "tarnwick", "records.json")
        self.game.click(*centre(controls["StartBtn"]))
        watch_flash(self.game)
        self.game.click(*centre(controls["Memo1"]))    # the arrows steer from the instructions box
        self.game.keydown("Down")
        deadline = time.monotonic() + 10
        while not os.path.exists(records) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.game.keyup("Down")
        self.assertTrue(os.path.exists(records), "no lap written 10 s after holding Down from the start")
        self.game.settled().save("german-race-ended")
        self.assertEqual(self.records_text()[1].split(), ["Leicht", "-", "-", "-", "1", "1"])

        self.game.click(*BACKGROUND, button=3)
        x, y = BACKGROUND
        self.game.wait_for(lambda p: any(dark(rgb) for _, rgb in p.pixels(x, y, x + 150, y + 50)),
                           "the context menu's texts beside the pointer").save("german-menu")
        self.game.xdotool("key", "Down", "Return")
        dialog = self.wait_for_window("^Beste Runden$")
        self.game.settled().save("german-dialog")
        self.game.xdotool("windowfocus", "--sync", dialog)
        self.game.xdotool("key", "Escape")
        deadline = time.monotonic() + 5
        while self.game.xdotool("search", "--onlyvisible", "--name", "^Beste Runden$", check=False).stdout.split():
            self.assertLess(time.monotonic(), deadline, "the dialog did not close on Escape")
            time.sleep(0.05)
        self.assertClosesCleanly()


if __name__ == "__main__":
    unittest.main()
