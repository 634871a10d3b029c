// SPDX-License-Identifier: MIT
#include "lineshaper.h"
#include "fontshaping.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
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

}

void PlaceGlyphs(const QList<QGlyphRun>& Runs, std::deque<QRawFont>& Fonts, std::vector<PlacedGlyph>& Glyphs)
{
    for (const QGlyphRun& run : Runs) {
        Fonts.push_back(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            Glyphs.push_back({&Fonts.back(), indexes[i], positions[i]});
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
    // Never destroyed: its fonts must not outlive the toolkit at exit, when static destructors run after it.
    static auto* shapers = new std::map<QString, std::shared_ptr<LineShaper>>;
    auto& shaper = (*shapers)[Font.key() + '/' + QString::number(Font.hintingPreference())];
    if (!shaper) {
        shaper = std::make_shared<LineShaper>();
        shaper->qfont = Font;
    }
    return shaper;
}

// Plain ASCII with a Latin letter, in a left-to-right application, is one item of the Latin script, left to
// right, one glyph per character; Proven: of characters the font's tables show shaping leaves alone.
bool LineShaper::Eligible(const QString& Text, bool Proven) const
{
    if (QGuiApplication::layoutDirection() != Qt::LeftToRight)
        return false;                      // blanks at either end would go to the other side
    bool letter = false;
    for (QChar ch : Text) {
        const char16_t c = ch.unicode();
        if (c < First || c > Last || (Proven && !safe[c - First]))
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
    std::copy(indexes.begin(), indexes.end(), glyph.begin());
    std::vector<char32_t> characters;
    for (char16_t c = First; c <= Last; ++c)
        characters.push_back(c);
    const std::optional<std::vector<bool>> shaped =
        ShapedBeyondKerning(Raw, characters, std::vector<quint32>(glyph.begin(), glyph.end()));
    if (!shaped)
        return false;
    for (int i = 0; i < Count; ++i)
        safe[i] = glyph[i] != 0 && !(*shaped)[i];
    return true;
}

bool LineShaper::Shape(const QString& Text, ShapedLine& Out) const
{
    if (!usable || !adopted || !Eligible(Text, true))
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
    if (!usable || Layout.lineCount() != 1 || Runs.size() != 1 || !Eligible(Text, false))
        return;
    if (!adopted && !Adopt(Runs[0].rawFont()))
        usable = false;
    if (!usable || Runs[0].rawFont() != font || !Eligible(Text, true))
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
