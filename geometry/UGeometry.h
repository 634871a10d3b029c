// SPDX-License-Identifier: MIT
#ifndef UGEOMETRY_H
#define UGEOMETRY_H

/* window client pixels, origin top left, y grows downwards */
struct TPoint { int X; int Y; };

/* ends are unordered and may coincide */
struct TSegment { TPoint P1, P2; };

struct TFloatPoint { long double X, Y; };

/* pi to the 64-bit significand of the extended real */
inline constexpr long double ExtendedPi = 3.14159265358979323846264338327950288L;
/* slope given to vertical segments, which carry no flag of their own */
inline constexpr long double VerticalSlope = 1e100L;
/* a crossing test passes while its product is at least this */
inline constexpr long double CrossTolerance = -0.00001L;

/* (V - End2) * (End1 - V): positive strictly between the end values, zero at one, negative outside;
   V passes down to a product of CrossTolerance */
bool WithinEnds(long double V, int End1, int End2);

long double DegreesToRadians(long double Degrees);
long double RadiansToDegrees(long double Radians);

/* y = Slope * x + Intercept; a vertical segment gets VerticalSlope */
void LineCoefficients(const TSegment& S, long double& Slope, long double& Intercept);

/* closed box of S, no tolerance: X against the x range, Y against the y range */
bool PointInBounds(const TSegment& S, long double X, long double Y);

/* P receives the crossing point whenever the slopes differ, also when the result is false */
bool IntersectLines(TSegment S1, TSegment S2, bool ExtendedLines, TFloatPoint& P);

bool SegmentsIntersect(TSegment S1, TSegment S2);

#endif
