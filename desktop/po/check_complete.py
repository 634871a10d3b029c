#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails unless every translatable text of the desktop entry, the metainfo and the MIME type is translated in every po file.

Extracts the texts with xgettext, as a translator starts, and compares each po file with them: msgcmp counts an
untranslated or fuzzy entry as missing. Usage: check_complete.py DESKTOP METAINFO MIME PO...
"""
import os
import subprocess
import sys
import tempfile


def main():
    sources = [a for a in sys.argv[1:] if not a.endswith(".po")]
    pos = [a for a in sys.argv[1:] if a.endswith(".po")]
    problems = []
    with tempfile.TemporaryDirectory(prefix="tarnwick-po-") as tmp:
        pot = os.path.join(tmp, "tarnwick.pot")
        subprocess.run(["xgettext", "--from-code=UTF-8", "-o", pot, *sources], check=True)
        for po in pos:
            for check in (["msgcmp", po, pot], ["msgfmt", "--check", "-o", os.devnull, po]):
                done = subprocess.run(check, capture_output=True, text=True)
                if done.returncode != 0:
                    problems.append(f"{' '.join(check)}:\n{done.stdout}{done.stderr}")
    for p in problems:
        print(p)
    if problems:
        print("Update the po files: msgmerge --update desktop/po/LL.po of the texts xgettext finds, then translate.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
