#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails unless every translatable text of the sources is in every .ts file, translated.

Runs lupdate as update_translations does, on copies of the .ts files, and lrelease on the copies: a text
lupdate adds or removes, or one lrelease finds unfinished or untranslated, means the .ts files are behind.
Usage: check_complete.py LUPDATE LRELEASE "LUPDATE OPTIONS" "SOURCE DIRS" TS...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    lupdate, lrelease, options, sources = sys.argv[1:5]
    ts_files = sys.argv[5:]
    problems = []
    with tempfile.TemporaryDirectory(prefix="tarnwick-ts-") as tmp:
        for ts in ts_files:
            name = os.path.basename(ts)
            copy = os.path.join(tmp, name)
            shutil.copyfile(ts, copy)
            found = subprocess.run([lupdate, *options.split(";"), *sources.split(";"), "-ts", copy],
                                   capture_output=True, text=True, check=True).stdout
            counts = re.search(r"Found (\d+) source text\(s\) \((\d+) new and (\d+) already existing\)", found)
            if not counts:
                problems.append(f"{name}: lupdate said: {found}")
                continue
            if int(counts.group(2)):
                problems.append(f"{name}: {counts.group(2)} text(s) of the sources are missing")
            removed = re.search(r"Removed (\d+) obsolete entries", found)
            if removed:
                problems.append(f"{name}: {removed.group(1)} text(s) no longer in the sources")
            report = subprocess.run([lrelease, copy, "-qm", os.path.join(tmp, name + ".qm")],
                                    capture_output=True, text=True, check=True).stdout
            generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", report)
            if not generated or int(generated.group(3)):
                problems.append(f"{name}: unfinished translations: {report.strip()}")
            untranslated = re.search(r"Ignored (\d+) untranslated source text\(s\)", report)
            if untranslated:
                problems.append(f"{name}: {untranslated.group(1)} text(s) without a translation")
    for p in problems:
        print(p)
    if problems:
        print("Run: cmake --build BUILD --target update_translations, then translate what is new.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
