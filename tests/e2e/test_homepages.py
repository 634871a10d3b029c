# SPDX-License-Identifier: MIT
"""The home pages beside the build tree, in headless Chromium: each language's page loads cleanly."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from homepages import HomePageChecks  # noqa: E402


class HomePagesTest(HomePageChecks, unittest.TestCase):
    page_folder = os.path.join(os.environ.get("TARNWICK_BUILD", ""), "share", "tarnwick")


if __name__ == "__main__":
    unittest.main()
