#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every text of the metainfo that a po file translates is in the built metainfo in that language: msgfmt --xml
translates only what its ITS rules name (appstream's rules name the keywords and the release notes; gettext's own
older ones do not), and leaves the rest in English without a word. Prints each text missing and exits 1.

Usage: check_built.py TEMPLATE BUILT PO..."""

import os
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def words(text):
    return " ".join((text or "").split())


def texts(element):
    """Each element's whole text, markup inside it (a <code>, an <em>) read as its words."""
    return words("".join(element.itertext()))


def po_entries(path):
    with open(path, encoding="utf-8") as f:
        content = f.read()
    unquote = lambda block: "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', block)).encode().decode("unicode_escape")
    entries = {}
    for msgid, msgstr in re.findall(r'(?ms)^msgid ((?:"(?:[^"\\]|\\.)*"\s*)+)msgstr ((?:"(?:[^"\\]|\\.)*"\s*)+)', content):
        source, translation = unquote(msgid), unquote(msgstr)
        if source and translation:
            entries[words(source)] = words(translation.encode("latin-1").decode("utf-8"))
    return entries


def main():
    template, built, pos = sys.argv[1], sys.argv[2], sys.argv[3:]
    sources = {texts(e) for e in ET.parse(template).iter() if texts(e)}
    translated = {}
    for e in ET.parse(built).iter():
        if e.get(LANG):
            translated.setdefault(e.get(LANG), set()).add(texts(e))
    missing = []
    for po in pos:
        language = os.path.splitext(os.path.basename(po))[0]
        for source, translation in po_entries(po).items():
            if source in sources and translation not in translated.get(language, set()):
                missing.append(f"{language}: {source!r} is translated in {os.path.basename(po)} but not in the built metainfo")
    for line in missing:
        print(line)
    print(f"{len(missing)} translations missing from the built metainfo")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
