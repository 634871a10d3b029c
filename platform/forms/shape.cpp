// SPDX-License-Identifier: MIT
#include "shape.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <QPainter>
#include <QWidget>
#include "wincontrol.h"

namespace {
// A band's two pieces of outline less than this many pixels apart (of all its rows) are sent as one rectangle: each
// rectangle is clipped to, copied and sent to the X server on its own, which costs the program more than painting
// and sending a thousand pixels more; a wider gap stays out, so that what is sent stays near the changed pixels.
constexpr int JoinPixels = 320;

// The first row of the band of the parent's grid that holds row Y.
int FloorToBand(int Y) { return Y - (Y % TShape::BandRows + TShape::BandRows) % TShape::BandRows; }
}

// Per row of the shape: the circle inscribed in Box grown by Margin pixels (x from its widest extent in the row),
// and shrunk by Margin (its narrowest); rows the circle misses are empty.
std::vector<TShape::RowSpan> TShape::OutlineRows(const QRect& Box, int Margin, int Rows, int Columns)
{
    const double cx = Box.left() + Box.width() / 2.0, cy = Box.top() + Box.height() / 2.0;
    std::vector<RowSpan> rows(size_t(std::max(0, Rows)), RowSpan{0, 0, 0, 0});
    for (int y = 0; y < Rows; ++y) {
        const double nearest = y <= cy && cy <= y + 1 ? 0 : std::min(std::abs(y - cy), std::abs(y + 1 - cy));
        const double farthest = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
        RowSpan& row = rows[size_t(y)];
        const double a = Box.width() / 2.0 + Margin, b = Box.height() / 2.0 + Margin;
        if (a > 0 && b > 0 && nearest < b) {
            const double half = a * std::sqrt(1 - nearest / b * (nearest / b));
            row.OuterFrom = std::max(0, int(std::floor(cx - half)));
            row.OuterTo = std::min(Columns, int(std::ceil(cx + half)));
        }
        const double ia = Box.width() / 2.0 - Margin, ib = Box.height() / 2.0 - Margin;
        if (ia > 0 && ib > 0 && farthest < ib) {
            const double half = ia * std::sqrt(1 - farthest / ib * (farthest / ib));
            row.InnerFrom = int(std::ceil(cx - half));
            row.InnerTo = int(std::floor(cx + half));
        }
    }
    return rows;
}

// Per row of the picture: its ink, and the run of the colour at its middle within that. Where two copies of the
// picture both show that colour, or both none, the window's pixels stay as they are.
std::vector<TShape::RowSpan> TShape::PictureRows(const QImage& Picture)
{
    const QRgb middle = Picture.pixel(Picture.width() / 2, Picture.height() / 2);
    std::vector<RowSpan> rows(size_t(Picture.height()), RowSpan{0, 0, 0, 0});
    for (int y = 0; y < Picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Picture.constScanLine(y));
        int from = 0, to = Picture.width();
        while (from < to && line[from] == 0)
            ++from;
        while (to > from && line[to - 1] == 0)
            --to;
        RowSpan& row = rows[size_t(y)];
        row.OuterFrom = from;
        row.OuterTo = to;
        for (int x = from; x < to;) {
            int end = x;
            while (end < to && line[end] == middle)
                ++end;
            if (end - x > row.InnerTo - row.InnerFrom) {
                row.InnerFrom = x;
                row.InnerTo = end;
            }
            x = end + 1;
        }
    }
    return rows;
}

// The rows' spans gathered by bands of the parent's grid, for each of the grid's phases the shape's top may have.
void TShape::GatherBands(const std::vector<RowSpan>& Rows)
{
    for (int phase = 0; phase < BandRows; ++phase) {
        std::vector<BandSpan>& bands = bandsByPhase[size_t(phase)];
        bands.assign(size_t((phase + height + BandRows - 1) / BandRows), BandSpan{INT_MAX, INT_MIN, INT_MIN, INT_MAX});
        for (int r = 0; r < height; ++r) {
            BandSpan& band = bands[size_t((phase + r) / BandRows)];
            const RowSpan& row = Rows[size_t(r)];
            if (row.OuterFrom < row.OuterTo) {
                band.HullFrom = std::min(band.HullFrom, row.OuterFrom);
                band.HullTo = std::max(band.HullTo, row.OuterTo);
            }
            band.KeepFrom = std::max(band.KeepFrom, row.InnerFrom);
            band.KeepTo = std::min(band.KeepTo, row.InnerFrom < row.InnerTo ? row.InnerTo : INT_MIN);
        }
    }
}

// What may differ between the circle drawn at From and at To: both outlines, less what both interiors cover.
QRegion TShape::MovedOutline(QPoint From, QPoint To) const
{
    const int top = std::min(From.y(), To.y()), bottom = std::max(From.y(), To.y()) + height;
    std::vector<QRect> rects;
    rects.reserve(size_t(2 * ((bottom - top) / BandRows + 2)));
    size_t bandStart = 0;     // the previous band's rectangles in rects
    for (int band = FloorToBand(top); band < bottom; band += BandRows) {
        const int y1 = std::max(band, top), y2 = std::min(band + BandRows, bottom);
        int hullFrom = INT_MAX, hullTo = INT_MIN, keepFrom = INT_MIN, keepTo = INT_MAX;
        for (const QPoint at : {From, To}) {
            const int first = FloorToBand(at.y()), index = (band - first) / BandRows;
            const std::vector<BandSpan>& bands = bandsByPhase[size_t(at.y() - first)];
            if (band < first || index >= int(bands.size())) {
                keepTo = INT_MIN;     // no row of this copy here: nothing is kept
                continue;
            }
            const BandSpan& span = bands[size_t(index)];
            if (span.HullFrom < span.HullTo) {
                hullFrom = std::min(hullFrom, at.x() + span.HullFrom);
                hullTo = std::max(hullTo, at.x() + span.HullTo);
            }
            if (at.y() > y1 || at.y() + height < y2 || span.KeepFrom >= span.KeepTo) {
                keepTo = INT_MIN;     // a row of the band this copy does not cover keeps nothing either
            } else {
                keepFrom = std::max(keepFrom, at.x() + span.KeepFrom);
                keepTo = std::min(keepTo, at.x() + span.KeepTo);
            }
        }
        if (hullFrom >= hullTo)
            continue;
        QRect pieces[2];
        int count = 0;
        if (keepFrom < keepTo && (keepTo - keepFrom) * (y2 - y1) >= JoinPixels) {
            if (keepFrom > hullFrom)
                pieces[count++] = QRect(hullFrom, y1, keepFrom - hullFrom, y2 - y1);
            if (hullTo > keepTo)
                pieces[count++] = QRect(keepTo, y1, hullTo - keepTo, y2 - y1);
        } else {
            pieces[count++] = QRect(hullFrom, y1, hullTo - hullFrom, y2 - y1);
        }
        // A band like the one above it lengthens that one.
        const size_t previous = rects.size() - bandStart;
        bool same = previous == size_t(count) && count > 0 && rects.back().bottom() + 1 == y1;
        for (int i = 0; same && i < count; ++i)
            same = rects[bandStart + size_t(i)].left() == pieces[i].left() && rects[bandStart + size_t(i)].right() == pieces[i].right();
        if (same) {
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y2 - 1);
            continue;
        }
        bandStart = rects.size();
        rects.insert(rects.end(), pieces, pieces + count);
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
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
        Painter.setClipRect(0, 0, width, height);     // a pen's half beyond the figure's box stays in the bounds
        Draw(Painter);
        return;
    }
    DrawInBands(Painter, 0, 0, Sprite());
}

const QImage& TShape::Sprite()
{
    const Look look{width, height, pen.Color, pen.Width, brush.Color, brush.Style};
    if (sprite.isNull() || spriteFor != look) {
        sprite = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        Draw(p);
        spriteFor = look;
    }
    return sprite;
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
    // Where one pixel here is one of the window's, Paint copies the picture as it is: its own rows say exactly
    // what may change; otherwise the circle's, widened by the pen and a pixel for rounding.
    const bool exact = parent->Handle()->devicePixelRatioF() == 1;
    const Outline key{Look{width, height, pen.Color, pen.Width, brush.Color, brush.Style}, exact};
    if (outlineFor != key) {
        GatherBands(exact ? PictureRows(Sprite()) : OutlineRows(FigureBox(), pen.Width + 1, height, width));
        outlineFor = key;
    }
    parent->Handle()->update(MovedOutline(was.topLeft(), now.topLeft()));
}
