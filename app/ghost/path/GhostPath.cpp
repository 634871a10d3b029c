// SPDX-License-Identifier: MIT
#include "GhostPath.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "Rounding.h"

namespace {
// Applies move to the four coordinates of a copy; the time stays as it is.
template <class Move> TGhostPlace Moved(TGhostPlace Place, Move move)
{
    Place.BodyLeft = move(Place.BodyLeft);
    Place.BodyTop = move(Place.BodyTop);
    Place.HeadLeft = move(Place.HeadLeft);
    Place.HeadTop = move(Place.HeadTop);
    return Place;
}

double Between(double A, double B, double Part) { return A + (B - A) * Part; }

int32_t FixedPart(double V, double Parts)
{
    constexpr double most = std::numeric_limits<int32_t>::max();
    const double scaled = V * Parts;
    return scaled == scaled ? int32_t(std::lround(std::clamp(scaled, -most, most))) : 0;
}

// 10 ms at 8 parts each: 80.
constexpr int32_t LeastGap = int32_t(TGhostPath::LeastGapMs * TGhostPath::MsParts);
}

// A key takes no entry in moves and gaps, so the steps before it are the places before it less the
// keys before it. With keys at places 0 and 64, the second key's first step is 64 - 1 = 63.
size_t TGhostPath::FirstStep(size_t Key) const
{
    return keys[Key].Index - Key;
}

TGhostPath::TFixed TGhostPath::Fixed(const TGhostPlace& Place)
{
    return {FixedPart(Place.TimeMs, MsParts),
            {FixedPart(Place.BodyLeft, PixelParts), FixedPart(Place.BodyTop, PixelParts),
             FixedPart(Place.HeadLeft, PixelParts), FixedPart(Place.HeadTop, PixelParts)}};
}

TGhostPlace TGhostPath::Decoded(const TFixed& Place)
{
    return {Place.Time / MsParts, Place.At[0] / PixelParts, Place.At[1] / PixelParts, Place.At[2] / PixelParts,
            Place.At[3] / PixelParts};
}

void TGhostPath::Clear()
{
    keys.clear();
    moves.clear();
    gaps.clear();
    count = 0;
    last = {};
}

// Stores a place as a step when it fits, else as a new key. A step holds 10 to 41.875 ms (80 to
// 335 parts) and -8 to 7.9375 px per coordinate, and place 64 after a key becomes a key itself.
// The first place is a key in any case, which the searches in FixedAt and At rely on. Callers must
// have checked the time and its distance from the last place.
void TGhostPath::Append(const TFixed& Place)
{
    if (count == 0) {
        // A recording's room at once: grown by doubling, the copies left behind would stay resident.
        moves.reserve(MostPlaces);
        gaps.reserve(MostPlaces);
    }
    std::array<int8_t, 4> move{};
    bool fits = count > 0 && count - keys.back().Index < KeyEvery;
    const int64_t gap = int64_t(Place.Time) - last.Time - LeastGap;
    fits = fits && gap >= 0 && gap <= std::numeric_limits<uint8_t>::max();
    for (size_t c = 0; fits && c < move.size(); ++c) {
        // Clamped coordinates can lie almost the whole 32-bit range apart on either side of zero,
        // so the difference is taken in 64 bits.
        const int64_t step = int64_t(Place.At[c]) - last.At[c];
        fits = step >= std::numeric_limits<int8_t>::min() && step <= std::numeric_limits<int8_t>::max();
        // A step that does not fit is cut short here, but then the loop ends and move is not used.
        move[c] = int8_t(step);
    }
    if (fits) {
        moves.push_back(move);
        gaps.push_back(uint8_t(gap));
    } else {
        keys.push_back({Place, uint32_t(count)});
    }
    last = Place;
    ++count;
}

// Needs at least one place. The last place is either the newest key or the newest step, and only
// that one store shrinks.
void TGhostPath::DropLast()
{
    if (keys.back().Index == count - 1) {
        keys.pop_back();
    } else {
        moves.pop_back();
        gaps.pop_back();
    }
    --count;
    // Steps are relative to the place before, so last must be worked out anew or the next Append
    // would measure from the dropped place.
    last = count > 0 ? FixedAt(count - 1) : TFixed{};
}

TGhostPath::TFixed TGhostPath::FixedAt(size_t Index) const
{
    // Finds the last key at or before Index. As the first key has Index 0, stepping back one from
    // the result stays inside the list.
    const auto key = std::upper_bound(keys.begin(), keys.end(), Index,
                                      [](size_t i, const TKey& k) { return i < k.Index; }) - 1;
    TFixed place = key->Place;
    const size_t first = FirstStep(size_t(key - keys.begin()));
    // For place 70 with keys at 0 and 64, adds the six steps 63 to 68 to the second key.
    for (size_t s = first; s < first + (Index - key->Index); ++s) {
        place.Time += LeastGap + gaps[s];
        for (size_t c = 0; c < place.At.size(); ++c)
            place.At[c] += moves[s][c];
    }
    return place;
}

void TGhostPath::Add(const TGhostPlace& Place)
{
    // Written as a negated range so that a NaN time is refused too.
    if (!(Place.TimeMs >= 0 && Place.TimeMs <= LongestMs) || count >= MostPlaces)
        return;
    const TFixed place = Fixed(Place);
    // Measured in kept parts, after rounding: after 100 ms (800), a place at 109.9 ms is 879 and
    // dropped, one at 109.95 ms is 880 and kept. An earlier time gives a negative difference and
    // is dropped as well.
    if (count > 0 && place.Time - last.Time < LeastGap)
        return;
    Append(place);
}

void TGhostPath::AddLast(const TGhostPlace& Place)
{
    if (count >= 2 && Place.TimeMs >= 0 && Place.TimeMs <= LongestMs) {
        const TFixed place = Fixed(Place);
        // With places at 100 and 110 ms, a finish at 115 ms replaces the one at 110: it is only 5
        // ms after that, but 15 ms after the one before. Where the replacement would itself come
        // too close to the place before, Add decides.
        if (place.Time - last.Time < LeastGap && place.Time - FixedAt(count - 2).Time >= LeastGap) {
            DropLast();
            Append(place);
            return;
        }
    }
    Add(Place);
}

std::vector<TGhostPlace> TGhostPath::Places() const
{
    std::vector<TGhostPlace> places;
    places.reserve(count);
    for (size_t k = 0; k < keys.size(); ++k) {
        TFixed place = keys[k].Place;
        places.push_back(Decoded(place));
        // The steps up to the next key, or up to the end for the last key. Keys at 0 and 64 with
        // 70 places give 63 and 5.
        const size_t steps = (k + 1 < keys.size() ? keys[k + 1].Index : count) - keys[k].Index - 1;
        for (size_t s = FirstStep(k); s < FirstStep(k) + steps; ++s) {
            place.Time += LeastGap + gaps[s];
            for (size_t c = 0; c < place.At.size(); ++c)
                place.At[c] += moves[s][c];
            places.push_back(Decoded(place));
        }
    }
    return places;
}

TGhostPlace TGhostPath::At(double TimeMs) const
{
    const TGhostPlace first = Decoded(keys.front().Place);
    if (TimeMs <= first.TimeMs)
        return first;
    const TGhostPlace end = Back();
    if (TimeMs >= end.TimeMs)
        return end;
    // The early returns leave a time strictly between the first and last places, so a key at or
    // before it exists.
    const auto key = std::upper_bound(keys.begin(), keys.end(), TimeMs,
                                      [](double t, const TKey& k) { return t < k.Place.Time / MsParts; }) - 1;
    const size_t steps = (key + 1 != keys.end() ? (key + 1)->Index : count) - key->Index - 1;
    TFixed a = key->Place, b = a;
    const size_t firstStep = FirstStep(size_t(key - keys.begin()));
    // Walks until a is the last place at or before TimeMs and b the one after it. The end of the
    // steps is tested before gaps is read, since entry s may belong to the next key or not exist.
    for (size_t s = firstStep;; ++s) {
        if (s == firstStep + steps) {
            b = (key + 1)->Place;     // TimeMs is before the next key, as it is before the last place
            break;
        }
        b.Time += LeastGap + gaps[s];
        for (size_t c = 0; c < b.At.size(); ++c)
            b.At[c] += moves[s][c];
        if (TimeMs < b.Time / MsParts)
            break;
        a = b;
    }
    const TGhostPlace from = Decoded(a), to = Decoded(b);
    // Kept places are at least 10 ms apart, so the divisor cannot be zero.
    const double part = (TimeMs - from.TimeMs) / (to.TimeMs - from.TimeMs);
    return {TimeMs, Between(from.BodyLeft, to.BodyLeft, part), Between(from.BodyTop, to.BodyTop, part),
            Between(from.HeadLeft, to.HeadLeft, part), Between(from.HeadTop, to.HeadTop, part)};
}

void TGhostPath::Rescale(long double A)
{
    // The places are decoded before Clear, because a scaled step may no longer fit its byte and
    // the choice of keys has to be made again.
    const std::vector<TGhostPlace> places = Places();
    Clear();
    // Append rather than Add: the times do not change, so their range and spacing still hold and
    // no place is lost.
    for (const TGhostPlace& p : places)
        Append(Fixed(Moved(p, [A](double v) { return ScaledPlace(v, A); })));
}

size_t TGhostPath::KeptBytes() const
{
    return keys.size() * sizeof(TKey) + moves.size() * sizeof(moves[0]) + gaps.size() * sizeof(gaps[0]);
}

double ScaledPlace(double P, long double A)
{
    // At A = 1.5 a place at 100 shifts by 0.5 * 100 / 2 = 25, to 125.
    return double(P + Round((A - 1) * P / 2));
}

double UnscaledPlace(double P, long double A)
{
    // The shift is whole, so it is found from an estimate of the place before the move.
    const double estimate = double(P / ((1 + A) / 2));
    // For 125 at A = 1.5 the estimate is 125 / 1.25 = 100, the shift 25 and the result 100.
    // Subtracting the shift, rather than returning the estimate, undoes the same rounding that the
    // move applied.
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
