#include "lineshaper.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

// Two digits in a row: a caption showing a number that changes.
bool HasDigitPair(const QString& Text)
{
    for (qsizetype i = 1; i < Text.size(); ++i)
        if (Text[i - 1].isDigit() && Text[i].isDigit())
            return true;
    return false;
}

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

// The glyph of each candidate character, sorted by glyph.
struct Candidate { quint32 Glyph; int Char; };
using Candidates = std::vector<Candidate>;
template <size_t N> using Chars = std::bitset<N>;

// Marks the candidates a coverage table lists.
template <size_t N> void Covered(Table& T, qsizetype At, const Candidates& C, Chars<N>& Hits)
{
    const quint16 format = T.U16(At), count = T.U16(At + 2);
    auto mark = [&](quint32 From, quint32 To) {
        auto it = std::lower_bound(C.begin(), C.end(), From, [](const Candidate& c, quint32 g) { return c.Glyph < g; });
        for (; it != C.end() && it->Glyph <= To; ++it)
            Hits.set(it->Char);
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
template <size_t N> void Lookup(Table& T, bool Gpos, qsizetype At, const Candidates& C, Chars<N>& Unsafe)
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
        Chars<N> hits;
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
                Chars<N> h;
                Covered(T, lists[k], C, h);
                fires = h.any();
                if (k == input)
                    hits = h;
            }
            if (!fires)
                hits.reset();
        } else {
            Covered(T, sub + T.U16(sub + 2), C, hits);
        }
        // Only the first glyph's advance (or its device adjustment) may change: no placement, nothing on the second.
        const bool kernsPair = Gpos && kind == 2 && (format == 1 || format == 2) && (T.U16(sub + 4) & ~0x44) == 0
                               && T.U16(sub + 6) == 0;
        if (!kernsPair)
            Unsafe |= hits;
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
template <size_t N> bool LayoutTable(Table T, bool Gpos, const Candidates& C, Chars<N>& Unsafe, bool& KernsLatin)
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
            if (!offset)
                continue;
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
template <size_t N> bool MarkClasses(Table T, const Candidates& C, Chars<N>& Unsafe)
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
            Unsafe.set(c.Char);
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

std::unique_ptr<QTextLayout> LayOutLine(const QString& Line, const QFont& Font)
{
    auto layout = std::make_unique<QTextLayout>(Line, Font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

std::shared_ptr<LineShaper> LineShaper::For(const QFont& Font)
{
    if (Font.underline() || Font.overline() || Font.strikeOut() || Font.letterSpacing() != 0
        || Font.wordSpacing() != 0 || Font.capitalization() != QFont::MixedCase || !Font.kerning()
        || (Font.stretch() != QFont::AnyStretch && Font.stretch() != QFont::Unstretched))
        return nullptr;
    static std::map<QString, std::shared_ptr<LineShaper>> shapers;
    auto& shaper = shapers[Font.key()];
    if (!shaper) {
        shaper = std::make_shared<LineShaper>();
        shaper->qfont = Font;
    }
    return shaper;
}

// Plain ASCII with a Latin letter is one item of the Latin script, left to right, one glyph per character.
bool LineShaper::Eligible(const QString& Text) const
{
    bool letter = false;
    for (QChar ch : Text) {
        const char16_t c = ch.unicode();
        if (c < First || c > Last || !safe[c - First])
            return false;
        letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return letter;
}

bool LineShaper::Adopt(const QRawFont& Raw)
{
    adopted = true;
    font = Raw;
    QString chars;
    for (char16_t c = First; c <= Last; ++c)
        chars += QChar(c);
    const QList<quint32> indexes = Raw.glyphIndexesForString(chars);
    if (indexes.size() != Count)
        return false;
    Candidates candidates;
    for (int i = 0; i < Count; ++i) {
        glyph[i] = indexes[i];
        if (indexes[i] != 0)
            candidates.push_back({indexes[i], i});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.Glyph < b.Glyph; });
    Chars<Count> unsafe;
    bool kernsLatin = false, unused = false;
    if (HasAppleLayout(Raw) || !MarkClasses(Table(Raw.fontTable("GDEF")), candidates, unsafe)
        || !LayoutTable(Table(Raw.fontTable("GSUB")), false, candidates, unsafe, unused)
        || !LayoutTable(Table(Raw.fontTable("GPOS")), true, candidates, unsafe, kernsLatin)
        || (HasOldKerning(Raw) && !kernsLatin))
        return false;
    for (const Candidate& c : candidates)
        safe[c.Char] = !unsafe[c.Char];
    return true;
}

bool LineShaper::Shape(const QString& Text, ShapedLine& Out) const
{
    if (!usable || !adopted || !Eligible(Text))
        return false;
    const qsizetype n = Text.size();
    Out.Indexes.resize(n);
    Out.Positions.resize(n);
    const qreal y = baseline / 64.0;
    qint32 pen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = Text[i].unicode() - First;
        const Row* row = pairs[c].get();
        const qint32 advance = row ? (*row)[i + 1 < n ? Text[i + 1].unicode() - First : End] : Unknown;
        if (advance == Unknown)
            return false;
        Out.Indexes[i] = glyph[c];
        Out.Positions[i] = QPointF(pen / 64.0, y);
        pen += advance;
    }
    Out.Advance = qRound(pen / 64.0);
    return true;
}

void LineShaper::Learn(const QString& Text, const QTextLayout& Layout, const QList<QGlyphRun>& Runs)
{
    if (!usable || Layout.lineCount() != 1 || Runs.size() != 1)
        return;
    if (!adopted && !Adopt(Runs[0].rawFont()))
        usable = false;
    if (!usable || Runs[0].rawFont() != font || !Eligible(Text))
        return;
    // Every glyph sits on the baseline at its pen position: each advance is the way to the next glyph, or to
    // the line's end for the last.
    const QTextLine line = Layout.lineAt(0);
    const QList<quint32> indexes = Runs[0].glyphIndexes();
    const QList<QPointF> positions = Runs[0].positions();
    const qsizetype n = Text.size();
    auto fixed = [](qreal Value, qint32& Out) {
        const qreal scaled = Value * 64;
        Out = qint32(std::lround(scaled));
        return scaled == Out;
    };
    qint32 ascent = 0, width = 0;
    bool exact = indexes.size() == n && fixed(line.ascent(), ascent) && (!hasBaseline || ascent == baseline)
                 && fixed(line.horizontalAdvance(), width);
    std::vector<qint32> pen(n + 1);
    pen[n] = width;
    for (qsizetype i = 0; i < n && exact; ++i) {
        qint32 y = 0;
        exact = indexes[i] == glyph[Text[i].unicode() - First] && fixed(positions[i].x(), pen[i])
                && fixed(positions[i].y(), y) && y == ascent;
    }
    if (!exact) {
        usable = false;
        return;
    }
    baseline = ascent;
    hasBaseline = true;
    for (qsizetype i = 0; i < n && usable; ++i) {
        auto& row = pairs[Text[i].unicode() - First];
        if (!row) {
            row = std::make_unique<Row>();
            row->fill(Unknown);
        }
        qint32& advance = (*row)[i + 1 < n ? Text[i + 1].unicode() - First : End];
        const qint32 learnt = pen[i + 1] - pen[i];
        usable = advance == Unknown || advance == learnt;
        advance = learnt;
    }
    // What was learnt sets this very line again, or the font is left to the layout.
    ShapedLine again;
    usable = usable && Shape(Text, again) && again.Advance == qRound(line.horizontalAdvance())
             && std::equal(indexes.begin(), indexes.end(), again.Indexes.begin())
             && std::equal(positions.begin(), positions.end(), again.Positions.begin());
    if (usable && !primed && HasDigitPair(Text))
        Prime();
}

// Numbers change from one caption to the next: one line holding each pair of digits, blanks and minus signs
// once teaches all of them instead of a caption laid out for each new pair.
void LineShaper::Prime()
{
    primed = true;
    const QString set = "0123456789 -";
    QString line = "x";                    // a letter makes it Latin text as the captions are
    for (qsizetype i = 0; i < set.size(); ++i) {
        line += set[i];
        for (qsizetype j = i + 1; j < set.size(); ++j)
            line += set[i], line += set[j];
    }
    line += set[0];
    const auto layout = LayOutLine(line, qfont);
    Learn(line, *layout, layout->glyphRuns());
}

QRectF LineShaper::Ink(quint32 Glyph)
{
    for (const auto& [g, box] : ink)
        if (g == Glyph)
            return box;
    ink.emplace_back(Glyph, font.boundingRect(Glyph));
    return ink.back().second;
}
