# SPDX-License-Identifier: MIT
"""Starts Debian's Orca as the test machine needs it: its speech through the silent server beside this file, its
preferences in the folder given (none of the user's), its debug log written line by line to the file given, and
without the check for another Orca of the same user (other tests may run their own at the same time).
Usage: run_orca.py LOG PREFS_DIR"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca import debug  # noqa: E402

log, prefs = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)  # the test reads it while Orca runs

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(prefs, {"speechServerFactory": "silent_speech", "speechServerInfo": None, "enableSpeech": True})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
