#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The release's version is the same everywhere it is written: the project's (CMakeLists.txt, which the program's
--version prints), the packaging's change log (its upstream part), the game's change log, the metainfo's newest
release, the manual page and the home pages. Prints one line per place that disagrees and exits 1.

Usage: check_release.py ROOT [PROGRAM]   (PROGRAM: a built tarnwick, asked for --version)"""

import glob
import os
import re
import subprocess
import sys


def first(pattern, path, flags=0):
    with open(path, encoding="utf-8") as f:
        found = re.search(pattern, f.read(), flags)
    return found.group(1) if found else None


def versions(root):
    """{place: version found there, or None}"""
    places = {
        "CMakeLists.txt": first(r"(?m)^project\(Tarnwick VERSION ([0-9.]+)", os.path.join(root, "CMakeLists.txt")),
        "debian/changelog": first(r"^tarnwick \(([0-9.]+)-[^)]*\)", os.path.join(root, "debian/changelog")),
        "desktop/changelog": first(r"^tarnwick \(([0-9.]+)\)", os.path.join(root, "desktop/changelog")),
        "metainfo": first(r'<release version="([0-9.]+)"',
                          os.path.join(root, "desktop/io.github.tarnwick.Tarnwick.metainfo.xml")),
        "desktop/tarnwick.6": first(r'(?m)^\.TH TARNWICK 6 "[^"]*" "Tarnwick ([0-9.]+)"',
                                    os.path.join(root, "desktop/tarnwick.6")),
    }
    for page in sorted(glob.glob(os.path.join(root, "desktop/index*.html"))):
        # The first paragraph of each page names the version, in the page's language.
        places[os.path.relpath(page, root)] = first(r"(?i)<p>[^<]*\b(?:version|versión|wersja|versione|versão|versie)"
                                                    r"\s+([0-9][0-9.]*[0-9])", page)
    return places


def main():
    root = sys.argv[1]
    places = versions(root)
    if len(sys.argv) > 2:
        out = subprocess.run([sys.argv[2], "--version"], capture_output=True, text=True, timeout=30).stdout
        found = re.fullmatch(r"tarnwick ([0-9.]+)\n", out)
        places["tarnwick --version"] = found.group(1) if found else None
    release = places["CMakeLists.txt"]
    wrong = [f"{place}: {version or 'no version found'}, the project's is {release}"
             for place, version in places.items() if version != release]
    for line in wrong:
        print(line)
    if not wrong:
        print(f"release {release} everywhere")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
