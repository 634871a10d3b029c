#include "shape.h"
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QWidget>
#include "wincontrol.h"

namespace {
constexpr int BandRows = 4;     // rows per band of a circle's outline region: fewer, slightly larger rectangles

// The circle inscribed in Box, grown (Margin > 0) or shrunk (Margin < 0) by Margin pixels, as bands of rows,
// each as wide as the grown circle's widest row in it, or the shrunk circle's narrowest.
QRegion Bands(const QRect& Box, int Margin)
{
    const double cx = Box.left() + Box.width() / 2.0, cy = Box.top() + Box.height() / 2.0;
    const double a = Box.width() / 2.0 + Margin, b = Box.height() / 2.0 + Margin;
    QRegion region;
    if (a <= 0 || b <= 0)
        return region;
    const int top = int(std::floor(cy - b)), bottom = int(std::ceil(cy + b));
    for (int y = top; y < bottom; y += BandRows) {
        const int y2 = std::min(y + BandRows, bottom);
        const double nearest = y <= cy && cy <= y2 ? 0 : std::min(std::abs(y - cy), std::abs(y2 - cy));
        const double dy = Margin > 0 ? nearest : std::max(std::abs(y - cy), std::abs(y2 - cy));
        if (dy >= b)
            continue;
        const double half = a * std::sqrt(1 - dy / b * (dy / b));
        const int x1 = int(Margin > 0 ? std::floor(cx - half) : std::ceil(cx - half));
        const int x2 = int(Margin > 0 ? std::ceil(cx + half) : std::floor(cx + half));
        if (x2 > x1)
            region += QRect(x1, y, x2 - x1, y2 - y);
    }
    return region;
}
}

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner)
{
    width = height = 65;
}

QRect TShape::FigureBox() const
{
    const int inset = pen.Width / 2;
    int x = inset, y = inset;
    int w = width - pen.Width + 1, h = height - pen.Width + 1;
    if (shape == stCircle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    return {x, y, w, h};
}

void TShape::Paint(QPainter& Painter)
{
    // The copy equals drawing in place only where one pixel here is one pixel of the device, at whole offsets.
    const QTransform device = Painter.deviceTransform();
    const bool wholePixels = device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
                             && device.dy() == std::floor(device.dy());
    if (shape != stCircle || !wholePixels) {
        Draw(Painter);
        return;
    }
    const Look look{width, height, pen.Color, pen.Width, brush.Color, brush.Style};
    if (sprite.isNull() || spriteFor != look) {
        sprite = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        Draw(p);
        spriteFor = look;
    }
    // In bands of a few rows: the toolkit hands a copy through a ragged clip of more than about a hundred
    // runs of pixels to worker threads, which costs more than the copy.
    constexpr int Band = 24;
    for (int y = 0; y < sprite.height(); y += Band)
        Painter.drawImage(QPoint(0, y), sprite, QRect(0, y, sprite.width(), std::min(Band, sprite.height() - y)));
}

void TShape::Draw(QPainter& Painter) const
{
    TCanvas canvas;
    canvas.Attach(&Painter);
    canvas.Pen = pen;
    canvas.Brush = brush;
    const QRect box = FigureBox();
    if (shape == stCircle)
        canvas.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    else
        canvas.FillRect({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
}

void TShape::BoundsChanged(const TRect& Old)
{
    const QRect was(Old.Left, Old.Top, Old.Width(), Old.Height()), now(left, top, width, height);
    if (shape != stCircle || was.size() != now.size() || !was.intersects(now) || !parent || !parent->Handle()) {
        TGraphicControl::BoundsChanged(Old);
        return;
    }
    // A circle that moved by less than its size: what it covers for sure before and after keeps its pixels.
    if (outlineFor != std::pair(now.size(), pen.Width)) {
        const QRect box = FigureBox();
        const int margin = pen.Width + 1;
        outer = Bands(box, margin) & QRect(0, 0, width, height);
        inner = Bands(box, -margin);
        outlineFor = {now.size(), pen.Width};
    }
    const QPoint from = was.topLeft(), to = now.topLeft();
    parent->Handle()->update((outer.translated(from) | outer.translated(to)) - (inner.translated(from) & inner.translated(to)));
}
