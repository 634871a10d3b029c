#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails unless every paragraph of the manual is translated in every po file, and each translated page reads cleanly.

Takes the manual's texts as po4a does, merges each po file's copy with them (a paragraph changed since its
translation turns fuzzy, a new one untranslated), counts what msgfmt finds unfinished, and reads the page that
po4a makes with man --warnings. Usage: check_complete.py MANUAL PO...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    manual = sys.argv[1]
    problems = []
    with tempfile.TemporaryDirectory(prefix="tarnwick-man-") as tmp:
        for po in sys.argv[2:]:
            name = os.path.basename(po)
            copy = os.path.join(tmp, name)
            shutil.copyfile(po, copy)
            subprocess.run(["po4a-updatepo", "-f", "man", "-o", "untranslated=fchar", "-M", "UTF-8", "-m", manual, "-p", copy],
                           capture_output=True, text=True, check=True)
            stats = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, copy],
                                   capture_output=True, text=True)
            if stats.returncode != 0 or re.search(r"fuzzy|untranslated", stats.stderr):
                problems.append(f"{name}: {stats.stderr.strip()}")
            page = os.path.join(tmp, name + ".6")
            subprocess.run(["po4a-translate", "-f", "man", "-o", "untranslated=fchar", "-M", "UTF-8", "-L", "UTF-8", "-k", "0", "-m", manual,
                            "-p", po, "-l", page], capture_output=True, text=True, check=True)
            read = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                                  env={**os.environ, "MANWIDTH": "80", "MANPAGER": "cat", "PAGER": "cat"})
            if read.returncode != 0 or read.stderr:
                problems.append(f"{name}: man --warnings said: {read.stderr.strip()}")
    for p in problems:
        print(p)
    if problems:
        print("Update the po files: cmake --build BUILD --target update_translations, then translate what is fuzzy or new.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
