#include "GhostPath.h"
#include <algorithm>
#include "Rounding.h"

namespace {
template <class Move> TGhostPlace Moved(TGhostPlace Place, Move move)
{
    Place.BodyLeft = move(Place.BodyLeft);
    Place.BodyTop = move(Place.BodyTop);
    Place.HeadLeft = move(Place.HeadLeft);
    Place.HeadTop = move(Place.HeadTop);
    return Place;
}

double Between(double A, double B, double Part) { return A + (B - A) * Part; }
}

void TGhostPath::Add(const TGhostPlace& Place)
{
    if (Place.TimeMs > LongestMs || Place.TimeMs < 0 || places.size() >= MostPlaces
        || (!places.empty() && Place.TimeMs - places.back().TimeMs < LeastGapMs))
        return;
    places.push_back(Place);
}

void TGhostPath::AddLast(const TGhostPlace& Place)
{
    if (places.size() >= 2 && Place.TimeMs <= LongestMs && Place.TimeMs - places.back().TimeMs < LeastGapMs
        && Place.TimeMs - places[places.size() - 2].TimeMs >= LeastGapMs)
        places.back() = Place;
    else
        Add(Place);
}

TGhostPlace TGhostPath::At(double TimeMs) const
{
    if (TimeMs <= places.front().TimeMs)
        return places.front();
    if (TimeMs >= places.back().TimeMs)
        return places.back();
    const auto after = std::upper_bound(places.begin(), places.end(), TimeMs,
                                        [](double t, const TGhostPlace& p) { return t < p.TimeMs; });
    const TGhostPlace& a = *(after - 1);
    const TGhostPlace& b = *after;
    const double part = (TimeMs - a.TimeMs) / (b.TimeMs - a.TimeMs);
    return {TimeMs, Between(a.BodyLeft, b.BodyLeft, part), Between(a.BodyTop, b.BodyTop, part),
            Between(a.HeadLeft, b.HeadLeft, part), Between(a.HeadTop, b.HeadTop, part)};
}

void TGhostPath::Rescale(long double A)
{
    for (TGhostPlace& p : places)
        p = Moved(p, [A](double v) { return ScaledPlace(v, A); });
}

double ScaledPlace(double P, long double A)
{
    return double(P + Round((A - 1) * P / 2));
}

double UnscaledPlace(double P, long double A)
{
    // The shift is whole, so it is found from an estimate of the place before the move.
    const double estimate = double(P / ((1 + A) / 2));
    return P - Round((A - 1) * estimate / 2);
}

TGhostPlace TCourseScale::ToWindow(TGhostPlace Place) const
{
    return Identity() ? Place : Moved(Place, [this](double v) { return ScaledPlace(v, a); });
}

TGhostPlace TCourseScale::ToDesign(TGhostPlace Place) const
{
    return Identity() ? Place : Moved(Place, [this](double v) { return UnscaledPlace(v, a); });
}
