#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails where a unit of one library includes a header of a library it does not link, such as a higher one.

The libraries and their links come from CMake's own link graph: the source tree is configured in a fresh folder
that asks the file API for its codemodel. A unit (x.h with x.cpp) belongs to the library that compiles x.cpp,
or, for a header alone, to the one library whose folder holds it.

Usage: library_levels.py SOURCE_DIR CMAKE FOLDER...   (folders relative to SOURCE_DIR)
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.c')
LIBRARIES = ('STATIC_LIBRARY', 'SHARED_LIBRARY', 'OBJECT_LIBRARY', 'INTERFACE_LIBRARY', 'MODULE_LIBRARY')


def codemodel(build):
    """The libraries as {name: (source folder from the top, [its sources], [the targets it depends on])}."""
    replies = sorted(glob.glob(os.path.join(build, '.cmake', 'api', 'v1', 'reply', 'codemodel-v2-*.json')))
    if not replies:
        sys.exit('CMake wrote no codemodel in ' + build)
    reply = os.path.dirname(replies[-1])
    with open(replies[-1], encoding='utf-8') as f:
        model = json.load(f)
    top = model['paths']['source']
    targets = {}
    names = {}
    for entry in model['configurations'][0]['targets']:
        with open(os.path.join(reply, entry['jsonFile']), encoding='utf-8') as f:
            target = json.load(f)
        names[target['id']] = target['name']
        targets[target['name']] = target
    libraries = {}
    for name, target in targets.items():
        if target['type'] not in LIBRARIES:
            continue
        folder = os.path.relpath(os.path.join(top, target['paths']['source']), top)
        sources = [s['path'] for s in target.get('sources', []) if not s.get('isGenerated')]
        links = [names[d['id']] for d in target.get('dependencies', []) if d['id'] in names]
        libraries[name] = (os.path.normpath(folder), sources, links)
    return top, libraries


def reach(libraries):
    """Every library each one may include from: itself and what it links, directly or through another."""
    seen = {}
    for name in libraries:
        todo, found = [name], {name}
        while todo:
            for other in libraries.get(todo.pop(), ((), (), ()))[2]:
                if other in libraries and other not in found:
                    found.add(other)
                    todo.append(other)
        seen[name] = found
    return seen


def owners(libraries):
    """{unit (path from the top without extension): library}."""
    by_unit, by_folder = {}, {}
    for name, (folder, sources, _) in libraries.items():
        by_folder.setdefault(folder, []).append(name)
        for source in sources:
            if source.endswith(SOURCES):
                by_unit[os.path.normpath(os.path.splitext(source)[0])] = name
    return by_unit, by_folder


def owner_of(unit, by_unit, by_folder):
    if unit in by_unit:
        return by_unit[unit]
    here = by_folder.get(os.path.dirname(unit), [])
    return here[0] if len(here) == 1 else None


def wrong_includes(top, folders, libraries):
    files = []
    for folder in folders:
        for base, _, names in os.walk(os.path.join(top, folder)):
            files += [os.path.join(base, n) for n in names if n.endswith(SOURCES)]
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)
    by_unit, by_folder = owners(libraries)
    allowed = reach(libraries)
    found = []
    for f in sorted(files):
        unit = os.path.relpath(os.path.splitext(f)[0], top)
        mine = owner_of(unit, by_unit, by_folder)
        if mine is None:
            continue
        with open(f, encoding='utf-8', errors='replace') as text:
            included = INCLUDE.findall(text.read())
        for name in included:
            beside = os.path.normpath(os.path.join(os.path.dirname(f), name))
            targets = [beside] if os.path.exists(beside) else by_name.get(os.path.basename(name), [])
            for target in targets:
                theirs = owner_of(os.path.relpath(os.path.splitext(target)[0], top), by_unit, by_folder)
                if theirs is None or theirs in allowed[mine]:
                    continue
                how = 'a higher library that links it' if mine in allowed[theirs] else 'a library it does not link'
                found.append('%s (%s) includes %s of %s, %s' % (mine, os.path.relpath(f, top), name, theirs, how))
    return found


def main():
    source, cmake, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as build:
        os.makedirs(os.path.join(build, '.cmake', 'api', 'v1', 'query'))
        open(os.path.join(build, '.cmake', 'api', 'v1', 'query', 'codemodel-v2'), 'w').close()
        generator = ['-G', 'Ninja'] if shutil.which('ninja') else []     # the build's own, where it is there
        subprocess.run([cmake, '-S', source, '-B', build] + generator, check=True, stdout=subprocess.DEVNULL)
        return report(build, folders)


def report(build, folders):
    top, libraries = codemodel(build)
    found = wrong_includes(top, folders, libraries)
    for line in found:
        print('wrong include: ' + line)
    if found:
        return 1
    print('every include of %s follows the links of its %d libraries' % (', '.join(folders), len(libraries)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
