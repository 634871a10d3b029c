# SPDX-License-Identifier: MIT
"""The game as a native Wayland client of weston: drawn, flashing, racing and closed through the frame that the
toolkit draws itself, with the desktop entry's id as its app id."""

import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import hold_up_on_the_speed_slider  # noqa: E402
from desktop_race import RaceOnDesktop  # noqa: E402
from harness import Game, GameTestCase, WestonServer, centre, layout  # noqa: E402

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


# libwayland-client stamps its log with CLOCK_REALTIME in microseconds, kept in 32 bits, shown as ms.
STAMP_WRAP_MS = 2**32 / 1000


def wayland_ms():
    return int(time.time() * 1e6) % 2**32 / 1000


class FramePaceTest(unittest.TestCase):
    def test_a_frame_begins_only_after_the_compositor_showed_the_last(self):
        xserver = WestonServer().start()
        self.addCleanup(xserver.stop)
        game = Game(xserver, env={"WAYLAND_DEBUG": "client"})
        self.addCleanup(game.stop)
        game.start()
        controls = layout()["controls"]
        game.click(*centre(controls["StartBtn"]))
        time.sleep(2.5)     # the start flash's repaints go at once, whatever the compositor's pace
        since = wayland_ms()
        hold_up_on_the_speed_slider(game, controls, 2)
        length = (wayland_ms() - since) % STAMP_WRAP_MS
        # The window's surface: the one its xdg_surface was made for; its frame callbacks and its buffers' commits.
        lines = game.output()
        window = next(m.group(1) for line in lines
                      for m in [re.search(r"get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)\)", line)] if m)
        callbacks, shown, attached, frames, unshown = set(), True, False, 0, []
        for line in lines:
            stamp = re.match(r"\[\s*(\d+\.\d+)\]", line)
            if not stamp:
                continue
            if m := re.search(rf"-> wl_surface@{window}\.frame\(new id wl_callback@(\d+)\)", line):
                callbacks.add(m.group(1))
            elif (m := re.search(r"wl_callback@(\d+)\.done\(", line)) and m.group(1) in callbacks:
                callbacks.discard(m.group(1))
                shown = True
            elif re.search(rf"-> wl_surface@{window}\.attach\(wl_buffer@", line):
                attached = True
            elif re.search(rf"-> wl_surface@{window}\.commit\(\)", line) and attached:
                attached = False
                if (float(stamp.group(1)) - since) % STAMP_WRAP_MS <= length:
                    frames += 1
                    if not shown:
                        unshown.append(stamp.group(1))
                shown = False
        # A pass every 10 ms for 2 s; the compositor shows frames at its own pace, and none is begun before it has
        # shown the last.
        self.assertGreater(frames, 10, "the race's frames reached the compositor")
        self.assertEqual(unshown, [], f"frames begun before the compositor's frame callback, of {frames}")
        self.assertEqual(game.close(), 0)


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
