// SPDX-License-Identifier: MIT
#include "label.h"
#include <cmath>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>
#include <QRawFont>
#include <QTextLayout>
#include "lineshaper.h"
#include "wincontrol.h"

namespace {

// The caption as one line: line breaks become blanks.
QString SingleLine(QString Text)
{
    return Text.replace(QChar('\n'), QChar(' ')).replace(QChar::LineSeparator, QChar(' '));
}

int AdvanceOf(const QTextLayout& Layout)
{
    return Layout.lineCount() == 0 ? 0 : qRound(Layout.lineAt(0).horizontalAdvance());
}

// Glyph runs and text layouts put the same glyphs on the same pixels where the painter only shifts by whole pixels.
bool ShiftsByWholePixels(const QPainter& Painter)
{
    const QTransform t = Painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

}

struct TLabel::Shaped {
    std::unique_ptr<QTextLayout> Layout;   // where the glyph cache cannot set the caption, or for a scaling painter
    std::deque<QRawFont> Fonts;            // of the layout's glyph runs
    ShapedLine Line;                       // from the glyph cache otherwise, drawn as Run
    QGlyphRun Run;
    std::vector<PlacedGlyph> Glyphs;       // where each glyph goes, kept for the next change's comparison
    int Width = 0;
    QRect Ink;                             // every glyph's ink with its margin, from the label's top left
};

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

TLabel::~TLabel() = default;

// Learn: teach the font's glyph cache from a caption it could not set.
std::unique_ptr<TLabel::Shaped> TLabel::Shape(const QFont& Font, bool Learn) const
{
    auto shaped = std::make_unique<Shaped>();
    if (shaper && shaper->Shape(caption, shaped->Line)) {
        const ShapedLine& line = shaped->Line;
        shaped->Run.setRawFont(shaper->Font());
        shaped->Run.setRawData(line.Indexes.data(), line.Positions.data(), int(line.Indexes.size()));
        shaped->Width = line.Advance;
        shaped->Glyphs.reserve(line.Indexes.size());
        for (size_t i = 0; i < line.Indexes.size(); ++i)
            shaped->Glyphs.push_back({&shaper->Font(), line.Indexes[i], line.Positions[i]});
        return shaped;
    }
    const QString text = SingleLine(caption);
    shaped->Layout = LayOutLine(text, Font);
    const QList<QGlyphRun> runs = shaped->Layout->glyphRuns();
    if (shaper && Learn)
        shaper->Learn(text, *shaped->Layout, runs);
    PlaceGlyphs(runs, shaped->Fonts, shaped->Glyphs);
    shaped->Width = AdvanceOf(*shaped->Layout);
    return shaped;
}

void TLabel::AdjustSize(bool Restyled)
{
    const QFont qfont = font.ToQFont();
    if (Restyled || lineHeight < 0) {
        lineHeight = QFontMetrics(qfont).height();
        shaper = LineShaper::For(qfont);
    }
    // A caption set once is left to the layout: the cache learns from labels whose caption changes.
    auto shaped = Shape(qfont, !Restyled && text);
    const int newWidth = shaped->Width;
    const bool whole = Restyled || !text || height != lineHeight || qfont.underline() || qfont.strikeOut();
    auto inkOf = [this](const PlacedGlyph& g) {
        return shaper && *g.Font == shaper->Font() ? shaper->Ink(g.Index) : g.Font->boundingRect(g.Index);
    };
    for (const PlacedGlyph& g : shaped->Glyphs) {
        const QRectF glyphInk = inkOf(g);
        if (!glyphInk.isEmpty())
            shaped->Ink |= glyphInk.translated(g.Position).toAlignedRect().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
    }
    const QRect ink = whole ? QRect() : ChangedInk(text->Glyphs, shaped->Glyphs, inkOf);
    const TRect old = BoundsRect();
    const int oldWidth = width;
    text = std::move(shaped);
    sizing = true;
    SetBounds(left, top, newWidth, lineHeight);
    sizing = false;
    if (whole) {
        TGraphicControl::BoundsChanged(old);
        return;
    }
    // Only the glyphs that changed, and the strip the label grew into or gave back.
    if (parent && parent->Handle()) {
        QRegion changed = QRegion(ink.translated(left, top)) & QRect(left, top, std::max(oldWidth, newWidth), height);
        if (oldWidth != newWidth)
            changed += QRect(left + std::min(oldWidth, newWidth), top, std::abs(oldWidth - newWidth), height);
        if (!changed.isEmpty())
            parent->Handle()->update(changed);
    }
}

// The decorations of an underlined or struck-out font are not glyphs: no reach is known for them.
QRect TLabel::Reach() const
{
    if (font.Style() & (fsUnderline | fsStrikeOut))
        return {};
    const QRect bounds(0, 0, width, height);
    return text ? bounds | text->Ink : bounds;
}

void TLabel::CaptionChanged()
{
    if (loading)
        captionPending = true;
    else
        AdjustSize(false);
}

// Measured once, with the font and caption the layout ends with.
void TLabel::Loaded()
{
    const bool pending = fontPending || captionPending;
    fontPending = captionPending = false;
    TGraphicControl::Loaded();
    if (pending)
        AdjustSize(true);
}

void TLabel::BoundsChanged(const TRect& Old)
{
    if (!sizing)
        TGraphicControl::BoundsChanged(Old);
}

// Only the glyphs whose ink may reach the area being painted: the others would not change a pixel of it.
void TLabel::DrawGlyphs(QPainter& Painter) const
{
    const QPaintEngine* engine = Painter.paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    const ShapedLine& line = text->Line;
    if (painted.isEmpty()) {
        Painter.drawGlyphRun(QPointF(0, 0), text->Run);
        return;
    }
    const QPointF shift = Painter.deviceTransform().map(QPointF(0, 0));
    const QRegion area = painted.translated(-shift.toPoint()) & QRect(0, 0, width, height);
    QVarLengthArray<quint32, 64> indexes;
    QVarLengthArray<QPointF, 64> positions;
    for (size_t i = 0; i < line.Indexes.size(); ++i) {
        const QRectF ink = shaper->Ink(line.Indexes[i]).translated(line.Positions[i]);
        const int from = int(std::floor(ink.left())) - InkMargin, to = int(std::ceil(ink.right())) + InkMargin;
        if (ink.isEmpty() || !area.intersects(QRect(from, 0, to - from, height)))
            continue;
        indexes.append(line.Indexes[i]);
        positions.append(line.Positions[i]);
    }
    if (indexes.size() == qsizetype(line.Indexes.size())) {
        Painter.drawGlyphRun(QPointF(0, 0), text->Run);
    } else if (!indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(shaper->Font());
        run.setRawData(indexes.constData(), positions.constData(), int(indexes.size()));
        Painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

void TLabel::Paint(QPainter& Painter)
{
    Painter.fillRect(0, 0, width, height, ToQColor(parent ? parent->Color() : color));
    if (!text)
        return;
    Painter.setPen(ToQColor(font.Color()));
    if (!text->Layout && ShiftsByWholePixels(Painter)) {
        DrawGlyphs(Painter);
        return;
    }
    if (!text->Layout)
        text->Layout = LayOutLine(SingleLine(caption), font.ToQFont());
    text->Layout->draw(&Painter, QPointF(0, 0));
}
