// SPDX-License-Identifier: MIT
#include "fontshaping.h"
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <hb-aat.h>
#include <hb-ot.h>
#include <hb.h>

// The question is asked of HarfBuzz, the shaper under the toolkit's layout. Its OpenType layout API says which
// features a line gets, which lookups they hold and which glyphs those read before, at and after the glyphs they
// act on. It does not say what a lookup does (no lookup types or value formats): a substitution without context
// is asked whether it replaces a glyph; every other lookup is shaped, each pair of the glyphs it reads followed by
// a glyph no lookup reads, and compared with plain pair kerning: the glyphs as mapped, no offsets, the second at
// its own advance. A context of more than one glyph either side is taken as the pairs show it.
namespace {

constexpr hb_tag_t Tag(const char (&T)[5]) { return HB_TAG(T[0], T[1], T[2], T[3]); }

struct FaceDeleter { void operator()(hb_face_t* F) const { hb_face_destroy(F); } };
struct FontDeleter { void operator()(hb_font_t* F) const { hb_font_destroy(F); } };
struct BufferDeleter { void operator()(hb_buffer_t* B) const { hb_buffer_destroy(B); } };
struct SetDeleter { void operator()(hb_set_t* S) const { hb_set_destroy(S); } };
using Set = std::unique_ptr<hb_set_t, SetDeleter>;
Set NewSet() { return Set(hb_set_create()); }
using Verdict = std::optional<std::vector<bool>>;

// The font's tables straight from the toolkit's raw font, which the face keeps.
hb_blob_t* TableOf(hb_face_t*, hb_tag_t Table, void* User)
{
    const char name[5] = {char(Table >> 24), char(Table >> 16), char(Table >> 8), char(Table), 0};
    auto* data = new QByteArray(static_cast<const QRawFont*>(User)->fontTable(name));
    return hb_blob_create(data->constData(), unsigned(data->size()), HB_MEMORY_MODE_READONLY, data,
                          [](void* D) { delete static_cast<QByteArray*>(D); });
}

std::unique_ptr<hb_face_t, FaceDeleter> FaceOf(const QRawFont& Font)
{
    return std::unique_ptr<hb_face_t, FaceDeleter>(hb_face_create_for_tables(
        TableOf, new QRawFont(Font), [](void* F) { delete static_cast<QRawFont*>(F); }));
}

bool HasTable(hb_face_t* Face, hb_tag_t Table)
{
    hb_blob_t* blob = hb_face_reference_table(Face, Table);
    const bool has = hb_blob_get_length(blob) != 0;
    hb_blob_destroy(blob);
    return has;
}

// Features the shaper applies only when asked, which a label never does (fractions only around a fraction slash).
bool OnRequest(hb_tag_t Feature)
{
    static const hb_tag_t tags[] = {
        Tag("aalt"), Tag("afrc"), Tag("c2pc"), Tag("c2sc"), Tag("case"), Tag("cswh"), Tag("dlig"), Tag("dnom"),
        Tag("frac"), Tag("fwid"), Tag("hist"), Tag("hlig"), Tag("hwid"), Tag("lnum"), Tag("nalt"), Tag("numr"),
        Tag("onum"), Tag("ordn"), Tag("ornm"), Tag("pcap"), Tag("pnum"), Tag("salt"), Tag("sinf"), Tag("smcp"),
        Tag("subs"), Tag("sups"), Tag("swsh"), Tag("titl"), Tag("tnum"), Tag("unic"), Tag("zero")};
    const hb_tag_t head = Feature & 0xffff0000u;
    const bool numbered = head == (Tag("ss00") & 0xffff0000u) || head == (Tag("cv00") & 0xffff0000u);
    return numbered || std::find(std::begin(tags), std::end(tags), Feature) != std::end(tags);
}

unsigned FeatureCount(hb_face_t* Face, hb_tag_t Table)
{
    return hb_ot_layout_table_get_feature_tags(Face, Table, 0, nullptr, nullptr);
}

// The lookups of every feature the shaper may apply: all but those applied on request, and each language's
// required feature whatever its tag.
std::set<unsigned> AppliedLookups(hb_face_t* Face, hb_tag_t Table)
{
    std::set<unsigned> lookups;
    auto add = [&](unsigned Feature) {
        unsigned n = hb_ot_layout_feature_get_lookups(Face, Table, Feature, 0, nullptr, nullptr);
        std::vector<unsigned> indexes(n);
        hb_ot_layout_feature_get_lookups(Face, Table, Feature, 0, &n, indexes.data());
        lookups.insert(indexes.begin(), indexes.begin() + n);
    };
    const unsigned features = FeatureCount(Face, Table);
    for (unsigned f = 0; f < features; ++f) {
        hb_tag_t tag = 0;
        unsigned one = 1;
        hb_ot_layout_table_get_feature_tags(Face, Table, f, &one, &tag);
        if (one == 1 && !OnRequest(tag))
            add(f);
    }
    const unsigned scripts = hb_ot_layout_table_get_script_tags(Face, Table, 0, nullptr, nullptr);
    for (unsigned s = 0; s < scripts; ++s) {
        const unsigned languages = hb_ot_layout_script_get_language_tags(Face, Table, s, 0, nullptr, nullptr);
        for (unsigned l = 0; l <= languages; ++l) {
            unsigned feature = 0;
            const unsigned language = l == languages ? HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX : l;
            if (hb_ot_layout_language_get_required_feature(Face, Table, s, language, &feature, nullptr))
                add(feature);
        }
    }
    return lookups;
}

// Whether the script Latin text takes kerns with 'kern' in every language: then the old 'kern' table is not used.
bool KernsLatinEverywhere(hb_face_t* Face)
{
    unsigned script = 0;
    bool found = false;
    for (hb_tag_t tag : {Tag("latn"), Tag("DFLT"), Tag("dflt")})
        found = found || hb_ot_layout_table_find_script(Face, HB_OT_TAG_GPOS, tag, &script);
    if (!found)
        return false;
    const unsigned languages = hb_ot_layout_script_get_language_tags(Face, HB_OT_TAG_GPOS, script, 0, nullptr, nullptr);
    for (unsigned l = 0; l <= languages; ++l) {
        const unsigned language = l == languages ? HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX : l;
        if (!hb_ot_layout_language_find_feature(Face, HB_OT_TAG_GPOS, script, language, Tag("kern"), nullptr))
            return false;
    }
    return true;
}

// The candidates a lookup reads in text made of candidates only.
struct Reach {
    Set Input = NewSet();      // those it acts on
    Set Around = NewSet();     // those it reads before or after them
    bool Bare = true;          // it reads nothing before or after
    bool Fires = true;         // false where all it reads before or after are no candidates
};

Reach Read(hb_face_t* Face, hb_tag_t Table, unsigned Lookup, hb_set_t* Candidates)
{
    Reach reach;
    hb_ot_layout_lookup_collect_glyphs(Face, Table, Lookup, reach.Around.get(), reach.Input.get(), reach.Around.get(),
                                       nullptr);
    reach.Bare = hb_set_is_empty(reach.Around.get());
    hb_set_intersect(reach.Input.get(), Candidates);
    hb_set_intersect(reach.Around.get(), Candidates);
    reach.Fires = reach.Bare || !hb_set_is_empty(reach.Around.get());
    return reach;
}

// Whether a substitution without context replaces Glyph, alone or as the first of two or three of Input (a
// ligature's components).
bool Substitutes(hb_face_t* Face, unsigned Lookup, hb_codepoint_t Glyph, hb_set_t* Input)
{
    std::vector<hb_codepoint_t> others;
    for (hb_codepoint_t g = HB_SET_VALUE_INVALID; hb_set_next(Input, &g);)
        others.push_back(g);
    hb_codepoint_t line[3] = {Glyph, 0, 0};
    if (hb_ot_layout_lookup_would_substitute(Face, Lookup, line, 1, false))
        return true;
    for (hb_codepoint_t second : others) {
        line[1] = second;
        if (hb_ot_layout_lookup_would_substitute(Face, Lookup, line, 2, false))
            return true;
        for (hb_codepoint_t third : others) {
            line[2] = third;
            if (hb_ot_layout_lookup_would_substitute(Face, Lookup, line, 3, false))
                return true;
        }
    }
    return false;
}

// Shapes each pair of Paired (indexes into Chars) followed by Separator, a line for each first character, and marks
// in Shaped the characters a line puts otherwise than plain pair kerning would. False where the separator moved.
bool ShapePairs(hb_face_t* Face, const std::vector<char32_t>& Chars, const std::vector<quint32>& Glyphs,
                const std::vector<size_t>& Paired, size_t Separator, std::vector<bool>& Shaped)
{
    std::unique_ptr<hb_font_t, FontDeleter> font(hb_font_create(Face));
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    auto own = [&](hb_codepoint_t Glyph, hb_position_t Advance) {
        return Advance == hb_font_get_glyph_h_advance(font.get(), Glyph);
    };
    std::vector<uint32_t> text;
    std::vector<size_t> at;     // the character of each position
    std::vector<std::vector<unsigned>> triples(Paired.size());
    for (size_t first : Paired) {
        text.clear();
        at.clear();
        for (size_t second : Paired)
            for (size_t k : {first, second, Separator}) {
                text.push_back(Chars[k]);
                at.push_back(k);
            }
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), text.data(), int(text.size()), 0, int(text.size()));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_buffer_set_language(buffer.get(), hb_language_get_default());
        hb_shape(font.get(), buffer.get(), nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // Each triple's glyphs by cluster, the index of its first character: a glyph fewer or of another cluster
        // is a substitution that began at the pair's first character.
        for (std::vector<unsigned>& q : triples)
            q.clear();
        for (unsigned q = 0; q < n; ++q)
            triples[info[q].cluster / 3].push_back(q);
        auto moved = [&](unsigned Q, size_t Char) {
            return info[Q].codepoint != Glyphs[Char] || pos[Q].x_offset != 0 || pos[Q].y_offset != 0
                   || pos[Q].y_advance != 0;
        };
        for (size_t t = 0; t < triples.size(); ++t) {
            const std::vector<unsigned>& q = triples[t];
            const size_t second = at[3 * t + 1];
            if (q.size() != 3 || info[q[0]].cluster != 3 * t || info[q[1]].cluster != 3 * t + 1) {
                Shaped[first] = true;
                continue;
            }
            if (moved(q[2], Separator) || !own(Glyphs[Separator], pos[q[2]].x_advance))
                return false;
            Shaped[first] = Shaped[first] || moved(q[0], first);
            Shaped[second] = Shaped[second] || moved(q[1], second) || !own(Glyphs[second], pos[q[1]].x_advance);
        }
    }
    return true;
}

Verdict Ask(const QRawFont& Font, const std::vector<char32_t>& Chars, const std::vector<quint32>& Glyphs)
{
    const auto face = FaceOf(Font);
    hb_face_t* f = face.get();
    if (hb_aat_layout_has_substitution(f) || hb_aat_layout_has_positioning(f) || hb_aat_layout_has_tracking(f)
        || hb_ot_var_has_data(f) || (HasTable(f, Tag("kern")) && !KernsLatinEverywhere(f)))
        return std::nullopt;
    std::vector<bool> shaped(Glyphs.size());
    Set candidates = NewSet();
    for (quint32 g : Glyphs)
        if (g != 0)
            hb_set_add(candidates.get(), g);
    // The shaper skips or zeroes marks.
    for (size_t i = 0; i < Glyphs.size(); ++i)
        shaped[i] = Glyphs[i] != 0 && hb_ot_layout_get_glyph_class(f, Glyphs[i]) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
    Set paired = NewSet(), read = NewSet();
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS})
        for (unsigned lookup : AppliedLookups(f, table)) {
            const Reach reach = Read(f, table, lookup, candidates.get());
            hb_set_union(read.get(), reach.Input.get());
            hb_set_union(read.get(), reach.Around.get());
            if (!reach.Fires)
                continue;
            if (table == HB_OT_TAG_GSUB && reach.Bare) {
                for (size_t i = 0; i < Glyphs.size(); ++i)
                    if (Glyphs[i] != 0 && hb_set_has(reach.Input.get(), Glyphs[i]))
                        shaped[i] = shaped[i] || Substitutes(f, lookup, Glyphs[i], reach.Input.get());
                continue;
            }
            hb_set_union(paired.get(), reach.Input.get());
            hb_set_union(paired.get(), reach.Around.get());
        }
    std::vector<size_t> pairs;
    size_t separator = Glyphs.size();
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        if (Glyphs[i] == 0 || shaped[i])
            continue;
        if (hb_set_has(paired.get(), Glyphs[i]))
            pairs.push_back(i);
        else if (separator == Glyphs.size() && !hb_set_has(read.get(), Glyphs[i]))
            separator = i;
    }
    if (pairs.empty())
        return shaped;
    if (separator == Glyphs.size() || !ShapePairs(f, Chars, Glyphs, pairs, separator, shaped))
        return std::nullopt;
    return shaped;
}

}

std::optional<std::vector<bool>> ShapedBeyondKerning(const QRawFont& Font, const std::vector<char32_t>& Chars,
                                                     const std::vector<quint32>& Glyphs)
{
    // A face by its names and its header, which holds its checksum and dates; asked from the toolkit's thread.
    using Key = std::tuple<QString, QString, QByteArray, std::vector<char32_t>>;
    static std::map<Key, Verdict> known;
    Key key{Font.familyName(), Font.styleName(), Font.fontTable("head"), Chars};
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    return known.emplace(std::move(key), Ask(Font, Chars, Glyphs)).first->second;
}
