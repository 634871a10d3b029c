#include "Ghost.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <QWidget>
#include "Rounding.h"

namespace {
constexpr int BandRows = 8;    // rows of the window grouped in bands, as the moving circles are
constexpr int Slack = 1;       // px either side of the outline's exact span

TGhostPlace PlaceOf(double TimeMs, const TBugState& Bug)
{
    return {TimeMs, double(Bug.BodyX - Bug.BodyRadius), double(Bug.BodyY - Bug.BodyRadius),
            double(Bug.HeadX - Bug.HeadRadius), double(Bug.HeadY - Bug.HeadRadius)};
}

// A 1 px circle inscribed in a square of Width, on nothing: the pixels the canvas's Ellipse draws.
QImage OutlinePicture(int Width)
{
    QImage picture(Width, Width, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    TCanvas canvas(&picture);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = TGhost::OutlineColor;
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(0, 0, Width, Width);
    return picture;
}

bool MovedFar(const std::optional<QRect>& Was, const QRect& Now)
{
    return !Was || std::max(std::abs(Was->left() - Now.left()), std::abs(Was->top() - Now.top())) >= TGhost::LeastMove;
}

int FloorBand(int Y) { return Y >= 0 ? Y / BandRows * BandRows : -((-Y + BandRows - 1) / BandRows) * BandRows; }
}

void TGhost::SetReplay(std::optional<TGhostPath> DesignPath)
{
    replay = std::move(DesignPath);
    if (replay && replay->Empty())
        replay.reset();
    if (!replay)
        return;
    for (long double a : scales.Scales())
        replay->Rescale(a);
}

void TGhost::Rescale(long double A)
{
    scales.Add(A);
    if (replay && A != 1)
        replay->Rescale(A);
}

void TGhost::BeginRace(int BodyWidth, int HeadWidth)
{
    if (BodyWidth != bodyWidth || bodyPicture.isNull())
        bodyPicture = OutlinePicture(BodyWidth);
    if (HeadWidth != headWidth || headPicture.isNull())
        headPicture = OutlinePicture(HeadWidth);
    bodyWidth = BodyWidth;
    headWidth = HeadWidth;
    recorded.Clear();
    if (replay)
        Show(replay->At(0), true);
}

void TGhost::Pass(double TimeMs, const TBugState& Bug, bool Last)
{
    const TGhostPlace now = PlaceOf(TimeMs, Bug);
    if (Last)
        recorded.AddLast(now);
    else
        recorded.Add(now);
    if (replay)
        Show(replay->At(TimeMs), Last);
}

void TGhost::Hide()
{
    QRegion dirty;
    Invalidate(body, std::nullopt, dirty);
    Invalidate(head, std::nullopt, dirty);
    body.reset();
    head.reset();
    if (!dirty.isEmpty())
        surface->update(dirty);
}

TGhostPath TGhost::RecordedDesignPath() const
{
    TGhostPath design;
    for (const TGhostPlace& p : recorded.Places())
        design.Add(scales.ToDesign(p));
    return design;
}

void TGhost::Show(const TGhostPlace& Place, bool Exactly)
{
    const QRect newBody(Round(Place.BodyLeft), Round(Place.BodyTop), bodyWidth, bodyWidth);
    const QRect newHead(Round(Place.HeadLeft), Round(Place.HeadTop), headWidth, headWidth);
    // Where the replay stands still (at the path's end, a stop on the way) it is drawn where it stands.
    Exactly = Exactly || (newBody == lastBody && newHead == lastHead);
    lastBody = newBody;
    lastHead = newHead;
    if (newBody == body && newHead == head)
        return;
    if (!Exactly && !MovedFar(body, newBody) && !MovedFar(head, newHead))
        return;
    QRegion dirty;
    Invalidate(body, newBody, dirty);
    Invalidate(head, newHead, dirty);
    body = newBody;
    head = newHead;
    surface->update(dirty);
}

void TGhost::Invalidate(const std::optional<QRect>& Was, const std::optional<QRect>& Now, QRegion& Dirty) const
{
    if (Was == Now)
        return;
    if (Was)
        Dirty += OutlineRegion(*Was);
    if (Now)
        Dirty += OutlineRegion(*Now);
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
    const int phase = Box.top() - FloorBand(Box.top());
    auto [at, isNew] = made.try_emplace({Box.width(), phase});
    if (isNew)
        at->second = OutlineAt(QRect(0, phase, Box.width(), Box.height()));
    return at->second.translated(Box.left(), Box.top() - phase);
}

QRegion TGhost::OutlineAt(const QRect& Box)
{
    QRegion region;
    // The outline is a ring from the box's half width inwards by the pen's one pixel.
    const double cx = Box.left() + Box.width() / 2.0, cy = Box.top() + Box.height() / 2.0;
    const double outer = Box.width() / 2.0, inner = outer - 1;
    const auto halfWidth = [](double R, double Dy) { return std::sqrt(std::max(0.0, R * R - Dy * Dy)); };
    for (int y0 = FloorBand(Box.top()); y0 <= Box.bottom(); y0 += BandRows) {
        const int from = std::max(y0, Box.top()), to = std::min(y0 + BandRows, Box.bottom() + 1);
        // The rows' edges nearest to and farthest from the centre line.
        const double nearest = (from <= cy && cy <= to) ? 0 : std::min(std::abs(from - cy), std::abs(to - cy));
        const double farthest = std::max(std::abs(from - cy), std::abs(to - cy));
        const double wide = halfWidth(outer, nearest), narrow = farthest >= inner ? 0 : halfWidth(inner, farthest);
        const int outerLeft = int(std::floor(cx - wide)) - Slack, innerLeft = int(std::ceil(cx - narrow)) + Slack;
        const int innerRight = int(std::floor(cx + narrow)) - Slack, outerRight = int(std::ceil(cx + wide)) + Slack;
        if (innerLeft >= innerRight) {
            region += QRect(QPoint(outerLeft, from), QPoint(outerRight, to - 1));
        } else {
            region += QRect(QPoint(outerLeft, from), QPoint(innerLeft, to - 1));
            region += QRect(QPoint(innerRight, from), QPoint(outerRight, to - 1));
        }
    }
    return region;
}
