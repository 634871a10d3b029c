#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every file of the source carries its licence: an SPDX-License-Identifier line near its top, or, for a file that
cannot hold a comment (JSON, Qt Linguist files that lupdate rewrites, pictures, sounds, the packaging's change log),
a path of an annotation in REUSE.toml. Prints each file with neither and exits 1.

Usage: check_licence.py ROOT   (the files git tracks there, else every file under it but build trees and caches)"""

import os
import re
import subprocess
import sys
import tomllib

HEAD_LINES = 5


def files(root):
    try:
        done = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True)
    except OSError:     # no git at all, as in a package's clean build
        done = None
    if done and done.returncode == 0 and done.stdout:
        return sorted(f for f in done.stdout.decode().split("\0") if f and os.path.isfile(os.path.join(root, f)))
    # A source tree without git (the release tarball, a package's build): its build trees and caches are no source.
    found = []
    for folder, subfolders, names in os.walk(root):
        top = os.path.relpath(folder, root) == "."
        subfolders[:] = [d for d in subfolders if d not in ("__pycache__", ".git", ".pc")
                         and not (top and (d.startswith("build") or d.startswith("obj-")))]
        found += [os.path.relpath(os.path.join(folder, f), root) for f in names if not f.endswith(("~", ".pyc"))]
    return sorted(found)


def annotated(root):
    path = os.path.join(root, "REUSE.toml")
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        reuse = tomllib.load(f)
    patterns = []
    for annotation in reuse.get("annotations", []):
        if annotation.get("SPDX-License-Identifier"):
            paths = annotation.get("path", [])
            patterns += [paths] if isinstance(paths, str) else paths
    return patterns


def matches(name, pattern):
    # REUSE's globs: ** crosses folders, * stays inside one.
    regex = re.escape(pattern).replace(r"\*\*", "\0").replace(r"\*", "[^/]*").replace("\0", ".*")
    return re.fullmatch(regex, name) is not None


def carries_licence(path):
    try:
        with open(path, encoding="utf-8") as f:
            head = [next(f, "") for _ in range(HEAD_LINES)]
    except UnicodeDecodeError:
        return False
    return any("SPDX-License-Identifier: " in line for line in head)


def main():
    root = sys.argv[1]
    patterns = annotated(root)
    missing = [name for name in files(root)
               if not any(matches(name, p) for p in patterns) and not carries_licence(os.path.join(root, name))]
    for name in missing:
        print(f"{name}: no SPDX-License-Identifier line and no REUSE.toml annotation")
    print(f"{len(missing)} files without a licence")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
