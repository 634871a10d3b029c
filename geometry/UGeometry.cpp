// SPDX-License-Identifier: MIT
#include "UGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Decides whether two integer segments, or the endless lines through them, meet. Each segment is
// reduced to a slope and an intercept; differing slopes give a crossing point, which is then held
// against the ends of both segments, while equal slopes lead to a same-line check and a search for
// overlap. Nothing is kept between calls.
static_assert(std::numeric_limits<long double>::digits == 64, "the arithmetic is defined on the 80-bit extended real");

namespace {

/* 32-bit integer difference, wrapping instead of overflowing */
long double IntDiff(int A, int B)
{
    return static_cast<int>(static_cast<unsigned>(A) - static_cast<unsigned>(B));
}

bool IsVertical(const TSegment& S)
{
    return S.P1.X == S.P2.X;
}

}

bool WithinEnds(long double V, int End1, int End2)
{
    // The overshoot allowed shrinks as the span grows: about 0.000001 for ends 10 and 20, about
    // 0.003 where both ends coincide.
    return (V - End2) * (End1 - V) >= CrossTolerance;
}

long double DegreesToRadians(long double Degrees)
{
    return (Degrees * ExtendedPi) / 180;
}

long double RadiansToDegrees(long double Radians)
{
    return (Radians * 180) / ExtendedPi;
}

void LineCoefficients(const TSegment& S, long double& Slope, long double& Intercept)
{
    if (IsVertical(S))
        Slope = VerticalSlope;
    else
        Slope = IntDiff(S.P2.Y, S.P1.Y) / IntDiff(S.P2.X, S.P1.X);
    Intercept = S.P1.Y - Slope * S.P1.X;
}

bool PointInBounds(const TSegment& S, long double X, long double Y)
{
    if (X < std::min(S.P1.X, S.P2.X))
        return false;
    if (X > std::max(S.P1.X, S.P2.X))
        return false;
    if (Y < std::min(S.P1.Y, S.P2.Y))
        return false;
    if (Y > std::max(S.P1.Y, S.P2.Y))
        return false;
    return true;
}

bool IntersectLines(TSegment S1, TSegment S2, bool ExtendedLines, TFloatPoint& P)
{
    long double M1, B1, M2, B2;
    LineCoefficients(S1, M1, B1);
    LineCoefficients(S2, M2, B2);

    if (M1 != M2) {
        P.X = (B2 - B1) / (M1 - M2);
        // Y comes from the flatter line, as a vertical's huge intercept swamps its Y. For x = 5
        // against y = 3, X = (3 + 5e100) / 1e100 = 5 and Y = 0 * 5 + 3 = 3.
        if (std::fabs(M1) >= std::fabs(M2))
            P.Y = M2 * P.X + B2;
        else
            P.Y = M1 * P.X + B1;
        if (ExtendedLines)
            return true;
        return WithinEnds(P.X, S1.P1.X, S1.P2.X) && WithinEnds(P.Y, S1.P1.Y, S1.P2.Y)
            && WithinEnds(P.X, S2.P1.X, S2.P2.X) && WithinEnds(P.Y, S2.P1.Y, S2.P2.Y);
    }

    // A vertical on x = 0 has its own P1.Y as intercept, so two verticals share a line exactly when their x agrees.
    const bool DistinctLines = IsVertical(S1) && IsVertical(S2) ? S1.P1.X != S2.P1.X : B1 != B2;
    if (DistinctLines)
        return false;
    if (ExtendedLines)
        return true;
    // Both directions are tested, since a segment lying wholly within the other contains neither
    // of the other's ends. P stays untouched here.
    return PointInBounds(S2, S1.P1.X, S1.P1.Y) || PointInBounds(S2, S1.P2.X, S1.P2.Y)
        || PointInBounds(S1, S2.P1.X, S2.P1.Y) || PointInBounds(S1, S2.P2.X, S2.P2.Y);
}

bool SegmentsIntersect(TSegment S1, TSegment S2)
{
    TFloatPoint Scratch{};
    return IntersectLines(S1, S2, false, Scratch);
}
