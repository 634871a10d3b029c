// SPDX-License-Identifier: MIT
#include "panel.h"
#include <cmath>
#include <utility>
#include <vector>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include "bridge.h"
#include "lineshaper.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QWidget>())
{
    auto* w = static_cast<Bridge<QWidget>*>(Handle());
    w->control = this;
    w->paint = [this](QPainter& p, const QRegion& area) { PaintPanel(p, area); };
    width = 185;
    height = 41;
    w->resize(width, height);
}

void TPanel::PaintPanel(QPainter& Painter, const QRegion& Area)
{
    Painter.fillRect(Area.boundingRect(), ToQColor(color));
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    QRect r(0, 0, width, height);
    // An area inside the bevels, such as a changed digit, needs none of their lines.
    const bool bevels = !TextRect().contains(Area.boundingRect());
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        if (!bevels) {
            r.adjust(1, 1, -1, -1);
            return;
        }
        const QColor topLeft = kind == bvRaised ? light : dark, bottomRight = kind == bvRaised ? dark : light;
        Painter.setPen(topLeft);
        Painter.drawLine(r.left(), r.top(), r.right(), r.top());
        Painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        Painter.setPen(bottomRight);
        Painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        Painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    };
    bevel(bevelOuter);
    r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
    bevel(bevelInner);
    if (!caption.isEmpty()) {
        Painter.setFont(font.ToQFont());
        Painter.setPen(ToQColor(font.Color()));
        Painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    PaintGraphics(Painter, Area);
}

QRect TPanel::TextRect() const
{
    const int bevels = (bevelOuter != bvNone) + (bevelInner != bvNone);
    const int inset = bevels + borderWidth;
    return QRect(0, 0, width, height).adjusted(inset, inset, -inset, -inset);
}

// Where a new caption's pixels differ from the old one's: the ink of the glyphs that changed, across the text's
// height. Nothing when the caption had to be laid out anew as a whole (another width moves every glyph).
std::optional<QRect> TPanel::ChangedText(const QString& Old) const
{
    const QFont qfont = font.ToQFont();
    auto oneLine = [](const QString& Text) {
        return !Text.contains(QChar('\n')) && !Text.contains(QChar::LineSeparator) && !Text.contains(QChar('\r'));
    };
    if (Old.isEmpty() || caption.isEmpty() || qfont.underline() || qfont.strikeOut() || !oneLine(Old) || !oneLine(caption))
        return std::nullopt;
    const auto before = LayOutLine(Old, qfont), after = LayOutLine(caption, qfont);
    if (before->lineCount() != 1 || after->lineCount() != 1)
        return std::nullopt;
    const qreal advance = after->lineAt(0).naturalTextWidth();
    const QRect r = TextRect();
    if (before->lineAt(0).naturalTextWidth() != advance)
        return std::nullopt;
    std::deque<QRawFont> fonts;
    std::vector<PlacedGlyph> a, b;
    PlaceGlyphs(before->glyphRuns(), fonts, a);
    PlaceGlyphs(after->glyphRuns(), fonts, b);
    auto inkOf = [](const PlacedGlyph& G) { return G.Font->boundingRect(G.Index); };
    // Centred as the painter centres it, to a pixel either way; all of both captions' ink must lie inside, for the
    // painter draws beyond the rectangle what does not fit.
    const QPointF origin(r.x() + (r.width() - advance) / 2, r.y() + (r.height() - after->lineAt(0).height()) / 2);
    QRectF all;
    for (const auto* glyphs : {&a, &b})
        for (const PlacedGlyph& g : *glyphs)
            all |= inkOf(g).translated(g.Position + origin);
    if (!r.contains(all.toAlignedRect().adjusted(-InkMargin - 1, -InkMargin - 1, InkMargin + 1, InkMargin + 1)))
        return std::nullopt;
    const QRect ink = ChangedInk(a, b, inkOf);
    if (ink.isNull())
        return QRect();
    const int left = int(std::floor(origin.x())) + ink.left() - 1;
    return QRect(left, r.top(), ink.width() + 2, r.height()) & r;
}

void TPanel::CaptionChanged()
{
    const QString old = std::exchange(shownCaption, caption);
    QWidget* w = Handle();
    const std::optional<QRect> changed = w && w->isVisible() ? ChangedText(old) : std::nullopt;
    if (!changed)
        Invalidate();
    else if (!changed->isEmpty())
        w->update(*changed);
}
