"""The game as a native Wayland client of weston: drawn, flashing, racing and closed through the frame that the
toolkit draws itself, with the desktop entry's id as its app id."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_race import RaceOnDesktop  # noqa: E402
from harness import Game, GameTestCase, WestonServer  # noqa: E402

APP_ID = "io.github.tarnwick.Tarnwick"


class WestonTest(RaceOnDesktop, GameTestCase):
    DESKTOP = WestonServer


class WestonAppIdTest(unittest.TestCase):
    def test_app_id_is_the_desktop_entry_name(self):
        # libwayland-client logs every request the game sends to the compositor.
        xserver = WestonServer().start()
        self.addCleanup(xserver.stop)
        game = Game(xserver, env={"WAYLAND_DEBUG": "client"})
        self.addCleanup(game.stop)
        game.start()
        ids = {m.group(1) for line in game.output() for m in [re.search(r'set_app_id\("([^"]*)"\)', line)] if m}
        self.assertEqual(ids, {APP_ID})


class WaylandDisplayAloneTest(unittest.TestCase):
    def test_only_wayland_display_names_the_desktop(self):
        # No DISPLAY, no platform and no session type: the compositor's socket alone says where the window goes.
        xserver = WestonServer().start()
        self.addCleanup(xserver.stop)
        unset = [arg for name in ("QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DISPLAY") for arg in ("-u", name)]
        game = Game(xserver, binary="env", args=(*unset, os.environ["TARNWICK_BIN"]))
        self.addCleanup(game.stop)
        game.start()
        self.assertNotIn("DISPLAY", game.env)
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])


if __name__ == "__main__":
    unittest.main()
