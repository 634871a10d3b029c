#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails on an include circle among the game's own units; a unit is a header with its source (x.h and x.cpp).

Usage: include_circles.py ROOT FOLDER...   (folders relative to ROOT)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.c')


def units(root, folders):
    """Maps each unit (path without extension, from root) to the set of units it includes."""
    files = []
    for folder in folders:
        for base, _, names in os.walk(os.path.join(root, folder)):
            files += [os.path.join(base, n) for n in names if n.endswith(SOURCES)]
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)
    graph = {}
    for f in files:
        unit = os.path.relpath(os.path.splitext(f)[0], root)
        edges = graph.setdefault(unit, set())
        with open(f, encoding='utf-8', errors='replace') as text:
            for name in INCLUDE.findall(text.read()):
                beside = os.path.normpath(os.path.join(os.path.dirname(f), name))
                found = [beside] if os.path.exists(beside) else by_name.get(os.path.basename(name), [])
                for target in found:
                    other = os.path.relpath(os.path.splitext(target)[0], root)
                    if other != unit:
                        edges.add(other)
    return graph


def circles(graph):
    """One circle (first unit repeated at the end) per knot of units that include each other, in name order."""
    found, done = [], set()
    for start in sorted(graph):
        if start in done:
            continue
        # A shortest way back to start, breadth first; every unit on it belongs to the same knot.
        back = {start: None}
        queue = [start]
        way = None
        while queue and not way:
            unit = queue.pop(0)
            for other in sorted(graph.get(unit, ())):
                if other == start:
                    way = [unit]
                    while back[way[-1]] is not None:
                        way.append(back[way[-1]])
                    way.reverse()
                    break
                if other not in back:
                    back[other] = unit
                    queue.append(other)
        if way:
            done.update(way)
            found.append(way + [start])
    return found


def main():
    root, folders = sys.argv[1], sys.argv[2:]
    found = circles(units(root, folders))
    for way in found:
        print('include circle: ' + ' -> '.join(way))
    if found:
        return 1
    print('no include circle in ' + ', '.join(folders))
    return 0


if __name__ == '__main__':
    sys.exit(main())
