// SPDX-License-Identifier: MIT
#include "Ghost.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <QWidget>
#include "Rounding.h"

namespace {
// Rows of the window grouped in bands, on a grid of the window's rows: few rectangles to send for a body's ring,
// while a head's ring in bands that large would be its whole box.
constexpr int BodyBandRows = 16, HeadBandRows = 8;
constexpr int LeastBodyWidth = 40;    // px: a bug's body is at least 56 px, its head at most 35
int BandRowsFor(int Width) { return Width >= LeastBodyWidth ? BodyBandRows : HeadBandRows; }

TGhostPlace PlaceOf(double TimeMs, const TBugState& Bug)
{
    return {TimeMs, double(Bug.BodyX - Bug.BodyRadius), double(Bug.BodyY - Bug.BodyRadius),
            double(Bug.HeadX - Bug.HeadRadius), double(Bug.HeadY - Bug.HeadRadius)};
}

// A 1 px circle inscribed in a square of Width, on nothing: the pixels the canvas's Ellipse draws.
QImage OutlinePicture(int Width, TColor Color = TGhost::OutlineColor)
{
    QImage picture(Width, Width, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    TCanvas canvas(&picture);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = Color;
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(0, 0, Width, Width);
    return picture;
}

int FloorBand(int Y, int Rows) { return Y >= 0 ? Y / Rows * Rows : -((-Y + Rows - 1) / Rows) * Rows; }
}

void TGhost::SetReplay(std::optional<TGhostPath> DesignPath)
{
    designReplay = std::move(DesignPath);
    if (designReplay && designReplay->Empty())
        designReplay.reset();
    SetScale(scale.Factor());
}

void TGhost::SetScale(long double A)
{
    scale.Set(A);
    replay = designReplay;
    if (replay && !scale.Identity())
        replay->Rescale(A);
}

void TGhost::BeginRace(int BodyWidth, int HeadWidth)
{
    if (BodyWidth != bodyWidth || bodyPicture.isNull())
        bodyPicture = OutlinePicture(BodyWidth, color);
    if (HeadWidth != headWidth || headPicture.isNull())
        headPicture = OutlinePicture(HeadWidth, color);
    bodyWidth = BodyWidth;
    headWidth = HeadWidth;
    recorded.Clear();
    drawnMs = 0;
    if (replay)
        Show(replay->At(0), 0, true);
}

void TGhost::Pass(double TimeMs, const TBugState& Bug, bool Last)
{
    const TGhostPlace now = PlaceOf(TimeMs, Bug);
    if (records && Last)
        recorded.AddLast(scale.ToDesign(now));
    else if (records)
        recorded.Add(scale.ToDesign(now));
    if (replay)
        Show(replay->At(TimeMs), TimeMs, Last);
}

void TGhost::Hide()
{
    if (!drawnRegion.isEmpty())
        surface->update(drawnRegion);
    drawnRegion = QRegion();
    body.reset();
    head.reset();
}

TGhostPath TGhost::RecordedDesignPath() const
{
    return recorded;
}

void TGhost::Show(const TGhostPlace& Place, double TimeMs, bool Exactly)
{
    const QRect newBody(Round(Place.BodyLeft), Round(Place.BodyTop), bodyWidth, bodyWidth);
    const QRect newHead(Round(Place.HeadLeft), Round(Place.HeadTop), headWidth, headWidth);
    if (newBody == body && newHead == head)
        return;
    // A replay that stopped (at the path's end, on the way) is drawn where it stands at the next drawing's time.
    if (!Exactly && body && std::lround(TimeMs - drawnMs) < LeastPeriodMs)     // in whole ms: seven passes of 10 are 70
        return;
    drawnMs = TimeMs;
    QRegion now = OutlineRegion(newBody);
    now += OutlineRegion(newHead);
    surface->update(drawnRegion + now);
    drawnRegion = std::move(now);
    body = newBody;
    head = newHead;
}

void TGhost::Paint(TCanvas& Canvas) const
{
    if (!body)
        return;
    // Copied from pictures made once a race: a pen's circle through the painted area's clip costs more.
    Canvas.Draw(body->left(), body->top(), bodyPicture);
    Canvas.Draw(head->left(), head->top(), headPicture);
}

QRegion TGhost::OutlineRegion(const QRect& Box)
{
    // The same for every box of one size whose top lies as far into its band: made once, then moved.
    static std::map<std::pair<int, int>, QRegion> made;
    const int phase = Box.top() - FloorBand(Box.top(), BandRowsFor(Box.width()));
    auto [at, isNew] = made.try_emplace({Box.width(), phase});
    if (isNew)
        at->second = OutlineAt(QRect(0, phase, Box.width(), Box.height()));
    return at->second.translated(Box.left(), Box.top() - phase);
}

QRegion TGhost::OutlineAt(const QRect& Box)
{
    // Per band of rows, the span of the picture's pixels left of its middle and the span right of it: exactly
    // what the copy can change, as one rectangle where the two meet.
    const QImage picture = OutlinePicture(Box.width());
    const int middle = picture.width() / 2;
    QRegion region;
    const int rows = BandRowsFor(Box.width());
    for (int y0 = FloorBand(Box.top(), rows); y0 <= Box.bottom(); y0 += rows) {
        const int from = std::max(y0, Box.top()), to = std::min(y0 + rows, Box.bottom() + 1);
        int leftFrom = INT_MAX, leftTo = INT_MIN, rightFrom = INT_MAX, rightTo = INT_MIN;
        for (int y = from; y < to; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y - Box.top()));
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(row[x]) != 0) {
                    int& spanFrom = x < middle ? leftFrom : rightFrom;
                    int& spanTo = x < middle ? leftTo : rightTo;
                    spanFrom = std::min(spanFrom, x);
                    spanTo = std::max(spanTo, x + 1);
                }
        }
        const auto add = [&](int From, int To) {
            if (From < To)
                region += QRect(Box.left() + From, from, To - From, to - from);
        };
        if (leftTo >= rightFrom) {
            add(std::min(leftFrom, rightFrom), std::max(leftTo, rightTo));
        } else {
            add(leftFrom, leftTo);
            add(rightFrom, rightTo);
        }
    }
    return region;
}
