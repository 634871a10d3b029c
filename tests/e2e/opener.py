# SPDX-License-Identifier: MIT
"""A stand-in for the desktop's URL handler: an `xdg-open` first on the game's PATH that notes what it was asked
to open."""

import os
import shutil
import tempfile
import time

from harness import centre, layout


class Opener:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tarnwick-opener-")
        self.log = os.path.join(self.dir, "opened")
        self.settings_log = os.path.join(self.dir, "settings")
        script = os.path.join(self.dir, "xdg-open")
        with open(script, "w", encoding="utf-8") as f:
            f.write(f'#!/bin/sh\nprintf "%s %s\\n" "${{QT_XCB_NO_MITSHM-unset}}" "${{QT_NO_GLIB-unset}}" >> "{self.settings_log}"\n'
                    f'printf "%s\\n" "$*" >> "{self.log}"\n')
        os.chmod(script, 0o755)

    def install(self, game):
        """Puts the stand-in first on the PATH of a game not yet started."""
        game.env["PATH"] = self.dir + os.pathsep + game.env.get("PATH", os.defpath)

    def opened(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            return f.read().splitlines()

    def toolkit_settings(self):
        """QT_XCB_NO_MITSHM and QT_NO_GLIB as the handler saw them, "unset" where it had none."""
        with open(self.settings_log, encoding="utf-8") as f:
            return f.read().strip()

    def click_credit(self, game, timeout=10.0):
        """Clicks the credit line and returns the one address handed to the handler."""
        game.click(*centre(layout()["controls"]["StaticText1"]))
        deadline = time.monotonic() + timeout
        while not self.opened():
            if time.monotonic() > deadline:
                raise AssertionError(f"nothing opened within {timeout} s of the credit click")
            time.sleep(0.05)
        time.sleep(0.2)
        addresses = self.opened()
        if len(addresses) != 1:
            raise AssertionError(f"one address expected, the handler got {addresses}")
        return addresses[0]

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)
