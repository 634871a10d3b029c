#include "fonttables.h"
#include <algorithm>

// What HarfBuzz may do to text made only of given glyphs, read from the font's OpenType tables conservatively:
// a feature counts unless the shaper applies it only when asked, a lookup counts where its first coverage (for
// rules of a coverage per glyph: every coverage) meets the glyphs, and anything unknown fails the reading.
namespace {

constexpr quint32 Tag(const char (&T)[5]) { return quint32(T[0]) << 24 | quint32(T[1]) << 16 | quint32(T[2]) << 8 | quint32(T[3]); }

// Big-endian reads of one OpenType table; a read past its end fails the whole reading.
class Table {
public:
    explicit Table(QByteArray Data) : data(std::move(Data)) {}
    bool Empty() const { return data.isEmpty(); }
    bool Ok() const { return ok; }
    void Fail() { ok = false; }
    quint16 U16(qsizetype At)
    {
        if (At < 0 || At + 2 > data.size())
            return Fail(), 0;
        const auto* p = reinterpret_cast<const uchar*>(data.constData()) + At;
        return quint16(p[0] << 8 | p[1]);
    }
    quint32 U32(qsizetype At) { return quint32(U16(At)) << 16 | U16(At + 2); }
private:
    QByteArray data;
    bool ok = true;
};

// A glyph asked about and its place among those asked, sorted by glyph.
struct Candidate { quint32 Glyph; int Char; };
using Candidates = std::vector<Candidate>;
using Marks = std::vector<bool>;      // by candidate

bool Any(const Marks& M) { return std::find(M.begin(), M.end(), true) != M.end(); }

// Marks the candidates a coverage table lists.
void Covered(Table& T, qsizetype At, const Candidates& C, Marks& Hits)
{
    const quint16 format = T.U16(At), count = T.U16(At + 2);
    auto mark = [&](quint32 From, quint32 To) {
        auto it = std::lower_bound(C.begin(), C.end(), From, [](const Candidate& c, quint32 g) { return c.Glyph < g; });
        for (; it != C.end() && it->Glyph <= To; ++it)
            Hits[it->Char] = true;
    };
    for (quint16 i = 0; i < count && T.Ok(); ++i) {
        if (format == 1) {
            const quint16 glyph = T.U16(At + 4 + 2 * i);
            mark(glyph, glyph);
        } else if (format == 2) {
            mark(T.U16(At + 4 + 6 * i), T.U16(At + 6 + 6 * i));
        } else {
            T.Fail();
        }
    }
}

// Marks the candidates a lookup could act on in a text made of candidates only, unless all it can do is to
// change the advance of the first glyph of a neighbouring pair.
void Lookup(Table& T, bool Gpos, qsizetype At, const Candidates& C, Marks& Unsafe)
{
    const quint16 type = T.U16(At), subtables = T.U16(At + 4);
    for (quint16 i = 0; i < subtables && T.Ok(); ++i) {
        qsizetype sub = At + T.U16(At + 6 + 2 * i);
        quint16 kind = type;
        if (kind == (Gpos ? 9 : 7)) {
            if (T.U16(sub) != 1)
                return T.Fail();
            kind = T.U16(sub + 2);
            sub += T.U32(sub + 4);
        }
        if (kind == 0 || kind > 8)
            return T.Fail();
        const quint16 format = T.U16(sub);
        const bool context = Gpos ? (kind == 7 || kind == 8) : (kind == 5 || kind == 6);
        const bool chained = Gpos ? kind == 8 : kind == 6;
        Marks hits(Unsafe.size());
        if (context && format == 3) {
            // Coverage per glyph of the rule: it fires only where every one of them can be a candidate.
            std::vector<qsizetype> lists;
            size_t input = 0;
            qsizetype p = sub + 2;
            auto take = [&](qsizetype CountAt, qsizetype ListAt) {
                const quint16 n = T.U16(CountAt);
                for (quint16 k = 0; k < n; ++k)
                    lists.push_back(sub + T.U16(ListAt + 2 * k));
                return n;
            };
            if (chained) {
                p += 2 + 2 * take(p, p + 2);
                input = lists.size();
                const quint16 inputs = take(p, p + 2);
                if (inputs == 0)
                    return T.Fail();
                p += 2 + 2 * inputs;
                take(p, p + 2);
            } else if (take(p, p + 4) == 0) {
                return T.Fail();
            }
            bool fires = true;
            for (size_t k = 0; k < lists.size() && fires; ++k) {
                Marks h(Unsafe.size());
                Covered(T, lists[k], C, h);
                fires = Any(h);
                if (k == input)
                    hits = h;
            }
            if (!fires)
                hits.assign(hits.size(), false);
        } else {
            Covered(T, sub + T.U16(sub + 2), C, hits);
        }
        // Only the first glyph's advance (or its device adjustment) may change: no placement, nothing on the second.
        const bool kernsPair = Gpos && kind == 2 && (format == 1 || format == 2) && (T.U16(sub + 4) & ~0x44) == 0
                               && T.U16(sub + 6) == 0;
        for (size_t k = 0; k < hits.size() && !kernsPair; ++k)
            Unsafe[k] = Unsafe[k] || hits[k];
    }
}

// Features the shaper applies only when asked, which a label never does (fractions only around a fraction slash).
bool OnRequest(quint32 Feature)
{
    static const quint32 tags[] = {
        Tag("aalt"), Tag("afrc"), Tag("c2pc"), Tag("c2sc"), Tag("case"), Tag("cswh"), Tag("dlig"), Tag("dnom"),
        Tag("frac"), Tag("fwid"), Tag("hist"), Tag("hlig"), Tag("hwid"), Tag("lnum"), Tag("nalt"), Tag("numr"),
        Tag("onum"), Tag("ordn"), Tag("ornm"), Tag("pcap"), Tag("pnum"), Tag("salt"), Tag("sinf"), Tag("smcp"),
        Tag("subs"), Tag("sups"), Tag("swsh"), Tag("titl"), Tag("tnum"), Tag("unic"), Tag("zero")};
    const quint32 head = Feature & 0xffff0000u;
    const bool numbered = head == (Tag("ss00") & 0xffff0000u) || head == (Tag("cv00") & 0xffff0000u);
    return numbered || std::find(std::begin(tags), std::end(tags), Feature) != std::end(tags);
}

// Marks the candidates that any lookup of a feature the shaper may apply could touch, and tells whether the
// script chosen for Latin text kerns in every language (so that the old 'kern' table is not applied).
bool LayoutTable(Table T, bool Gpos, const Candidates& C, Marks& Unsafe, bool& KernsLatin)
{
    KernsLatin = false;
    if (T.Empty())
        return true;
    if (T.U16(0) != 1 || (T.U16(2) >= 1 && T.U32(10) != 0))
        return false;                                    // unknown version, or features varying with the design axes
    const qsizetype scripts = T.U16(4), features = T.U16(6), lookups = T.U16(8);
    const quint16 featureCount = T.U16(features), lookupCount = T.U16(lookups);
    std::vector<bool> used(lookupCount);
    auto use = [&](quint16 Feature) {
        if (Feature >= featureCount)
            return T.Fail();
        const qsizetype at = features + T.U16(features + 6 + 6 * Feature);
        const quint16 n = T.U16(at + 2);
        for (quint16 k = 0; k < n && T.Ok(); ++k) {
            const quint16 index = T.U16(at + 4 + 2 * k);
            if (index >= lookupCount)
                return T.Fail();
            used[index] = true;
        }
    };
    for (quint16 f = 0; f < featureCount && T.Ok(); ++f)
        if (!OnRequest(T.U32(features + 2 + 6 * f)))
            use(f);

    // Required features apply whatever their tag; Latin text takes 'latn', else the default script.
    qsizetype latin = -1;
    int latinRank = 3;
    const quint16 scriptCount = T.U16(scripts);
    for (quint16 s = 0; s < scriptCount && T.Ok(); ++s) {
        const quint32 tag = T.U32(scripts + 2 + 6 * s);
        const qsizetype script = scripts + T.U16(scripts + 6 + 6 * s);
        const int rank = tag == Tag("latn") ? 0 : tag == Tag("DFLT") ? 1 : tag == Tag("dflt") ? 2 : 3;
        if (rank < latinRank)
            latin = script, latinRank = rank;
        const quint16 languages = T.U16(script + 2);
        for (int l = -1; l < languages && T.Ok(); ++l) {
            const quint16 offset = l < 0 ? T.U16(script) : T.U16(script + 8 + 6 * l);
            const quint16 required = offset ? T.U16(script + offset + 2) : 0xffff;
            if (required != 0xffff)
                use(required);
        }
    }
    if (Gpos && latin >= 0) {
        KernsLatin = true;
        const quint16 languages = T.U16(latin + 2);
        for (int l = -1; l < languages && T.Ok(); ++l) {
            const quint16 offset = l < 0 ? T.U16(latin) : T.U16(latin + 8 + 6 * l);
            if (!offset) {
                KernsLatin = false;              // languages without a system of their own get no features
                continue;
            }
            const qsizetype system = latin + offset;
            const quint16 n = T.U16(system + 4);
            bool kerns = false;
            for (quint16 k = 0; k < n; ++k) {
                const quint16 f = T.U16(system + 6 + 2 * k);
                kerns = kerns || (f < featureCount && T.U32(features + 2 + 6 * f) == Tag("kern"));
            }
            KernsLatin = KernsLatin && kerns;
        }
    }
    for (quint16 i = 0; i < lookupCount && T.Ok(); ++i)
        if (used[i])
            Lookup(T, Gpos, lookups + T.U16(lookups + 2 + 2 * i), C, Unsafe);
    return T.Ok();
}

// Marks the candidates the glyph class table calls marks: the shaper skips or zeroes them.
bool MarkClasses(Table T, const Candidates& C, Marks& Unsafe)
{
    if (T.Empty())
        return true;
    const qsizetype classes = T.U16(4);
    if (classes == 0)
        return T.Ok();
    const quint16 format = T.U16(classes);
    for (const Candidate& c : C) {
        quint16 kind = 0;
        if (format == 1) {
            const quint16 start = T.U16(classes + 2), count = T.U16(classes + 4);
            if (c.Glyph >= start && c.Glyph < quint32(start) + count)
                kind = T.U16(classes + 6 + 2 * (c.Glyph - start));
        } else if (format == 2) {
            const quint16 ranges = T.U16(classes + 2);
            for (quint16 r = 0; r < ranges && T.Ok(); ++r)
                if (c.Glyph >= T.U16(classes + 4 + 6 * r) && c.Glyph <= T.U16(classes + 6 + 6 * r))
                    kind = T.U16(classes + 8 + 6 * r);
        } else {
            return false;
        }
        if (kind == 3)
            Unsafe[c.Char] = true;
    }
    return T.Ok();
}

// The old 'kern' table splits each pair's value between both glyphs: no per-glyph pair model holds where it applies.
bool HasOldKerning(const QRawFont& Raw) { return !Raw.fontTable("kern").isEmpty(); }

// Apple's layout tables replace the OpenType ones in the shaper.
bool HasAppleLayout(const QRawFont& Raw)
{
    for (const char* tag : {"morx", "mort", "kerx", "trak", "ankr", "just"})
        if (!Raw.fontTable(tag).isEmpty())
            return true;
    return false;
}


}

std::optional<std::vector<bool>> ShapedBeyondKerning(const QRawFont& Font, const std::vector<quint32>& Glyphs)
{
    Candidates candidates;
    for (size_t i = 0; i < Glyphs.size(); ++i)
        if (Glyphs[i] != 0)
            candidates.push_back({Glyphs[i], int(i)});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.Glyph < b.Glyph; });
    Marks shaped(Glyphs.size());
    bool kernsLatin = false, unused = false;
    if (HasAppleLayout(Font) || !MarkClasses(Table(Font.fontTable("GDEF")), candidates, shaped)
        || !LayoutTable(Table(Font.fontTable("GSUB")), false, candidates, shaped, unused)
        || !LayoutTable(Table(Font.fontTable("GPOS")), true, candidates, shaped, kernsLatin)
        || (HasOldKerning(Font) && !kernsLatin))
        return std::nullopt;
    return shaped;
}
