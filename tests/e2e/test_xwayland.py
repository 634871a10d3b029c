# SPDX-License-Identifier: MIT
"""The game as an X11 client of a Wayland session through XWayland: drawn, flashing, racing and closed."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_race import RaceOnDesktop  # noqa: E402
from harness import GameTestCase, XWaylandServer  # noqa: E402


class XWaylandTest(RaceOnDesktop, GameTestCase):
    DESKTOP = XWaylandServer


if __name__ == "__main__":
    unittest.main()
