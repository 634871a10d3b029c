/*
 * Paints a panel from the outside in: the background fill, an outer bevel, a gap of borderWidth,
 * an inner bevel, and the caption centred in what remains. PaintGraphics runs last, so whatever it
 * draws lies over the caption.
 */
#include "panel.h"
#include <QPainter>
#include "bridge.h"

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
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        const QColor topLeft = kind == bvRaised ? light : dark, bottomRight = kind == bvRaised ? dark : light;
        Painter.setPen(topLeft);
        Painter.drawLine(r.left(), r.top(), r.right(), r.top());
        Painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        Painter.setPen(bottomRight);
        Painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        Painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        // A drawn bevel takes one pixel off each side, while bvNone returns early and leaves r
        // alone. At width 185 with borderWidth 2, r spans columns 0 to 184, then 1 to 183 after
        // the outer bevel and 3 to 181 after the gap.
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
