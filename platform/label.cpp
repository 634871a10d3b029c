#include "label.h"
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include "wincontrol.h"

namespace {

// One line, left-aligned from the top left, as QPainter::drawText sets a single line of text in a rectangle.
std::unique_ptr<QTextLayout> LayOut(QString Text, const QFont& Font)
{
    Text.replace(QChar('\n'), QChar(' ')).replace(QChar::LineSeparator, QChar(' '));
    auto layout = std::make_unique<QTextLayout>(Text, Font);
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

int AdvanceOf(const QTextLayout& Layout)
{
    return Layout.lineCount() == 0 ? 0 : qRound(Layout.lineAt(0).horizontalAdvance());
}

struct PlacedGlyph {
    QRawFont Font;
    quint32 Index;
    QPointF Position;
    bool operator==(const PlacedGlyph& O) const { return Index == O.Index && Position == O.Position && Font == O.Font; }
};

std::vector<PlacedGlyph> GlyphsOf(const QTextLayout& Layout)
{
    std::vector<PlacedGlyph> glyphs;
    for (const QGlyphRun& run : Layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back({run.rawFont(), indexes[i], positions[i]});
    }
    return glyphs;
}

// The ink of the glyphs that differ between two layouts of the same font: the common head and tail stay put.
QRect ChangedInk(const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b)
{
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tailA = a.size(), tailB = b.size();
    while (tailA > head && tailB > head && a[tailA - 1] == b[tailB - 1])
        --tailA, --tailB;
    QRectF ink;
    auto add = [&ink](const std::vector<PlacedGlyph>& Glyphs, size_t From, size_t To) {
        for (size_t i = From; i < To; ++i)
            ink |= Glyphs[i].Font.boundingRect(Glyphs[i].Index).translated(Glyphs[i].Position);
    };
    add(a, head, tailA);
    add(b, head, tailB);
    // Two pixels of margin for hinting and antialiasing beyond the outline's box.
    return ink.isEmpty() ? QRect() : ink.toAlignedRect().adjusted(-2, -2, 2, 2);
}

}

struct TLabel::Shaped {
    std::unique_ptr<QTextLayout> Layout;
    std::vector<PlacedGlyph> Glyphs;     // where the layout puts each glyph, kept for the next change's comparison
};

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

TLabel::~TLabel() = default;

void TLabel::AdjustSize(bool Restyled)
{
    const QFont qfont = font.ToQFont();
    if (Restyled || lineHeight < 0)
        lineHeight = QFontMetrics(qfont).height();
    auto shaped = std::make_unique<Shaped>();
    shaped->Layout = LayOut(caption, qfont);
    shaped->Glyphs = GlyphsOf(*shaped->Layout);
    const int newWidth = AdvanceOf(*shaped->Layout);
    const bool whole = Restyled || !text || height != lineHeight || qfont.underline() || qfont.strikeOut();
    const QRect ink = whole ? QRect() : ChangedInk(text->Glyphs, shaped->Glyphs);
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

void TLabel::Paint(QPainter& Painter)
{
    Painter.fillRect(0, 0, width, height, ToQColor(parent ? parent->Color() : color));
    if (!text)
        return;
    Painter.setPen(ToQColor(font.Color()));
    text->Layout->draw(&Painter, QPointF(0, 0));
}
