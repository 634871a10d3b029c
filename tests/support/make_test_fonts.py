#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes tiny OpenType fonts for the glyph cache's tests into the folder given, each carrying one feature.

Every font has a box glyph for each printable ASCII character (boxes of different widths and heights, so
that a glyph moved by one pixel shows) and one family name of its own: "Tarnwick Test <name>".
"""
import sys
from pathlib import Path

from fontTools.agl import UV2AGL
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0
from fontTools.ttLib.tables import _t_r_a_k

ASCII = [chr(c) for c in range(0x20, 0x7F)]
NAMES = [UV2AGL[ord(c)] for c in ASCII]
KERN = "languagesystem DFLT dflt; languagesystem latn dflt;\nfeature kern { pos T o -120; } kern;\n"

# Name: OpenType feature text (None for none) and what else the font carries.
FONTS = {
    # Kerning alone, the first glyph's advance: what the cache sets itself.
    "Kern": dict(fea=KERN),
    # A pair that also raises its first glyph.
    "PairPlacement": dict(fea=KERN + "feature kern { pos A <0 80 -60 0> V; } kern;\n"),
    # A pair that moves its second glyph.
    "PairSecond": dict(fea=KERN + "feature kern { pos A <0 0 0 0> V <40 0 40 0>; } kern;\n"),
    # One glyph moved wherever it stands.
    "SinglePosition": dict(fea=KERN + "feature kern { pos V <30 0 0 0>; } kern;\n"),
    # A Latin letter in the mark class: the shaper zeroes its advance.
    "MarkClass": dict(fea=KERN + "table GDEF { GlyphClassDef , , [i], ; } GDEF;\n"),
    # A ligature that is on by default.
    "Ligature": dict(fea=KERN + "feature liga { sub f i by f_i; } liga;\n", extra=["f_i"]),
    # A ligature only on request: labels never ask, so nothing changes.
    "RequestedLigature": dict(fea=KERN + "feature dlig { sub f i by f_i; } dlig;\n", extra=["f_i"]),
    # A contextual alternate that is on by default.
    "Contextual": dict(fea=KERN + "feature calt { sub A' V by A.alt; } calt;\n", extra=["A.alt"]),
    # A ligature only on request, but the Latin script's required feature: the shaper applies it always.
    "RequiredLigature": dict(fea="languagesystem DFLT dflt; languagesystem latn dflt;\nfeature kern { pos T o -120; } kern;\n"
                             "feature dlig { script latn; language dflt required; sub f i by f_i; } dlig;\n", extra=["f_i"]),
    # The old kerning table, with no OpenType kerning.
    "OldKern": dict(fea=None, kern={("T", "o"): -120, ("A", "V"): -120}),
    # The old kerning table beside OpenType positioning that has no kerning: the shaper still applies the old table.
    "OldKernBesideGpos": dict(fea="languagesystem DFLT dflt; languagesystem latn dflt;\nfeature dist { pos Z 50; } dist;\n",
                              kern={("T", "o"): -120, ("A", "V"): -120}),
    # A pair that changes its second glyph's advance alone: no kerning of the first glyph.
    "PairSecondAdvance": dict(fea=KERN + "feature kern { pos A <0 0 0 0> V <0 0 40 0>; } kern;\n"),
    # A tracking table of Apple's layout.
    "AppleTracking": dict(fea=KERN, trak=True),
}


def box(width, height):
    pen = TTGlyphPen(None)
    pen.moveTo((40, 0))
    pen.lineTo((40, height))
    pen.lineTo((width - 40, height))
    pen.lineTo((width - 40, 0))
    pen.closePath()
    return pen.glyph()


def build(name, fea=None, extra=(), kern=None, trak=False):
    order = [".notdef"] + NAMES + list(extra)
    glyphs, metrics = {}, {}
    for i, glyph in enumerate(order):
        width = 400 + (i % 5) * 60
        metrics[glyph] = (width, 40)
        glyphs[glyph] = TTGlyphPen(None).glyph() if glyph == "space" else box(width, 300 + (i % 7) * 70)
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): n for c, n in zip(ASCII, NAMES)})
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    family = "Tarnwick Test " + name
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    font = fb.font
    if fea:
        addOpenTypeFeaturesFromString(font, fea)
    if kern:
        table = newTable("kern")
        table.version = 0
        sub = KernTable_format_0()
        sub.version, sub.coverage, sub.format, sub.tupleIndex = 0, 1, 0, 0
        sub.kernTable = dict(kern)
        table.kernTables = [sub]
        font["kern"] = table
    if trak:
        table = newTable("trak")
        table.version, table.format = 1.0, 0
        table.horizData = _t_r_a_k.TrackData({0.0: _t_r_a_k.TrackTableEntry({12.0: 50, 24.0: 50}, nameIndex=256)})
        table.vertData = _t_r_a_k.TrackData()
        font["trak"] = table
    return font


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    for name, features in FONTS.items():
        build(name, **features).save(out / f"{name}.ttf")


if __name__ == "__main__":
    main(sys.argv[1])
