// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <bitset>
#include <deque>
#include <memory>
#include <vector>
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRectF>

class QGlyphRun;
class QString;
class QTextLayout;
template <typename T> class QList;

// Pixels that hinting and antialiasing may paint beyond a glyph's outline box.
constexpr int InkMargin = 2;

struct PlacedGlyph {
    const QRawFont* Font;
    quint32 Index;
    QPointF Position;
    bool operator==(const PlacedGlyph& O) const
    {
        return Index == O.Index && Position == O.Position && (Font == O.Font || *Font == *O.Font);
    }
};

// Appends each glyph of Runs where it goes; the runs' fonts are kept in Fonts, which keeps them in place as it grows.
void PlaceGlyphs(const QList<QGlyphRun>& Runs, std::deque<QRawFont>& Fonts, std::vector<PlacedGlyph>& Glyphs);

// The ink of the glyphs that differ between two settings of the same font: the common head and tail stay put.
template <class InkOf>
QRect ChangedInk(const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b, InkOf Ink)
{
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tailA = a.size(), tailB = b.size();
    while (tailA > head && tailB > head && a[tailA - 1] == b[tailB - 1])
        --tailA, --tailB;
    QRectF ink;
    auto add = [&](const std::vector<PlacedGlyph>& Glyphs, size_t From, size_t To) {
        for (size_t i = From; i < To; ++i)
            ink |= Ink(Glyphs[i]).translated(Glyphs[i].Position);
    };
    add(a, head, tailA);
    add(b, head, tailB);
    return ink.isEmpty() ? QRect() : ink.toAlignedRect().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
}

// One line of text set from the top left: glyphs of one font, positions on the baseline, advance in pixels.
struct ShapedLine {
    std::vector<quint32> Indexes;
    std::vector<QPointF> Positions;
    int Advance = 0;
};

// One line, left-aligned from the top left, as QPainter::drawText sets a single line of text in a rectangle.
std::unique_ptr<QTextLayout> LayOutLine(const QString& Line, const QFont& Font);

// Sets a line of printable ASCII as QTextLayout does, without shaping it again: per font, the advance the layout
// gave each character before each neighbour is kept and added up. Only characters whose font's tables show that
// shaping does nothing to them but kern them before a neighbour take part; any other text goes to the layout.
class LineShaper {
public:
    // Shared per font; null for a font whose decorations or spacing a glyph run would not reproduce.
    static std::shared_ptr<LineShaper> For(const QFont& Font);
    // False when the text is outside what was learnt or provable: lay it out instead, and Learn from it.
    bool Shape(const QString& Text, ShapedLine& Out) const;
    // Keeps the pairs of a line laid out from Text (Runs: its glyph runs); a layout that disagrees with what was
    // kept leaves the font to the layout from then on.
    void Learn(const QString& Text, const QTextLayout& Layout, const QList<QGlyphRun>& Runs);
    const QRawFont& Font() const { return font; }
    QRectF Ink(quint32 Glyph);             // the glyph's outline box from the origin, in pixels
private:
    static constexpr char16_t First = 0x20, Last = 0x7e;
    static constexpr int Count = Last - First + 1, End = Count;   // End: the last glyph, no neighbour
    static constexpr qint32 Unknown = INT32_MIN;
    using Row = std::array<qint32, Count + 1>;             // by right neighbour: the advance in 1/64 pixel
    bool Eligible(const QString& Text, bool Proven) const;
    bool Adopt(const QRawFont& Raw);
    void Prime();
    QFont qfont;
    bool primed = false;                                   // every pair of digits, blanks and signs learnt at once
    bool usable = true;
    bool adopted = false;
    QRawFont font;
    qint32 baseline = 0;                                   // 1/64 pixel below the line's top
    bool hasBaseline = false;
    std::array<quint32, Count> glyph{};                    // the font's glyph for each character
    std::bitset<Count> safe;                               // characters shaping leaves alone but for kerning
    std::array<std::unique_ptr<Row>, Count> pairs;         // by character, filled as captions are laid out
    std::vector<std::pair<quint32, QRectF>> ink;           // outline boxes met so far
};
