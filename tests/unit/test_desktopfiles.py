# SPDX-License-Identifier: MIT
"""The desktop entry, the metainfo and the package's relations as a desktop and a software centre read them: the
files the build made, checked by the tools that read them and against a table of the fields they must hold.

Arguments: the build's share/ folder, the program's file name, the debian/control file."""

import configparser
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

APP_ID = "io.github.tarnwick.Tarnwick"
SHARE, PROGRAM, CONTROL = sys.argv[1:4]
DESKTOP = os.path.join(SHARE, "applications", f"{APP_ID}.desktop")
METAINFO = os.path.join(SHARE, "metainfo", f"{APP_ID}.metainfo.xml")

# What a desktop's menu reads of the entry: (key, value) where the value is exact, or a set it must hold.
ENTRY = [
    ("Type", "Application"),
    ("Name", "Tarnwick"),
    ("Exec", f"{PROGRAM} %f"),        # found on the PATH, in bin/ or in Debian's /usr/games
    ("TryExec", PROGRAM),
    ("Icon", "tarnwick"),
    ("Terminal", "false"),            # a window of its own, no terminal opened for it
    ("StartupWMClass", "tarnwick"),
    ("Categories", {"Game", "ArcadeGame"}),     # the menu's Games, and its sub-category there
]
# The package's relations the game's features need: the fonts it draws with; the browser the credit line and F1
# open through xdg-open, a native Wayland window and the dialogs' translated buttons.
DEPENDS = {"fonts-comic-neue", "fonts-liberation2"}
RECOMMENDS = {"xdg-utils", "qt6-wayland", "qt6-translations-l10n"}


def control_field(name):
    with open(CONTROL, encoding="utf-8") as f:
        text = f.read()
    binary = text[text.index("\nPackage: tarnwick\n"):]
    found = re.search(rf"(?m)^{name}:((?:.*)(?:\n[ \t].*)*)", binary)
    return {re.split(r"[\s(]", item.strip())[0] for item in found.group(1).split(",") if item.strip()} if found else set()


class DesktopFilesTest(unittest.TestCase):
    def test_desktop_entry(self):
        done = subprocess.run(["desktop-file-validate", DESKTOP], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout + done.stderr), (0, ""), "desktop-file-validate")
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP, encoding="utf-8")
        keys = entry["Desktop Entry"]
        for key, expected in ENTRY:
            with self.subTest(key=key):
                if isinstance(expected, set):
                    self.assertLessEqual(expected, set(keys.get(key, "").split(";")), f"{key} of the desktop entry")
                else:
                    self.assertEqual(keys.get(key), expected, f"{key} of the desktop entry")

    def test_metainfo(self):
        done = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", METAINFO], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertNotRegex(done.stdout, r"(?m)^[EW]:", "appstreamcli: errors or warnings")
        root = ElementTree.parse(METAINFO).getroot()
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        # The launchable names the entry the build made, the binary the program it built.
        launchables = [(e.get("type"), e.text) for e in root.findall("launchable")]
        self.assertEqual(launchables, [("desktop-id", os.path.basename(DESKTOP))])
        self.assertTrue(os.path.isfile(os.path.join(SHARE, "applications", launchables[0][1])), "the launchable's entry")
        self.assertEqual([e.text for e in root.findall("provides/binary")], [PROGRAM])
        self.assertEqual({e.text for e in root.findall("categories/category")}, ENTRY[-1][1])

    def test_package_relations(self):
        self.assertLessEqual(DEPENDS, control_field("Depends"), "Depends")
        self.assertLessEqual(RECOMMENDS, control_field("Recommends"), "Recommends")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
