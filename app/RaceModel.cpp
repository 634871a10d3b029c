/*
 * Does the race's arithmetic: it moves the bug, takes a move back, and tests the bug against posts
 * and the play area. MoveBug turns the heading first, then places the body and derives the head
 * from it. It leaves the step in the state for UndoMove, which can therefore take back only the
 * latest move. Screen y grows downwards, so the sine parts are subtracted from y.
 */
#include "RaceModel.h"
#include <array>
#include <cmath>

namespace {
int Trunc(long double x) { return int(std::truncl(x)); }

// sin of a whole number of degrees, as the slider gives it: the same values, computed once for its range.
long double SineOfDegrees(int Degrees)
{
    constexpr int Limit = 180;
    static const auto table = [] {
        std::array<long double, 2 * Limit + 1> t{};
        for (int d = -Limit; d <= Limit; ++d)
            t[d + Limit] = std::sin(DegreesToRadians(d));
        return t;
    }();
    if (Degrees < -Limit || Degrees > Limit)
        return std::sin(DegreesToRadians(Degrees));
    return table[Degrees + Limit];
}
}

void MoveBug(TBugState& Bug, long double& Heading, int Speed, int TurnDegrees, int BodyWidth, long double Seconds)
{
    Bug.Step = Speed * Seconds;
    // A 10 px step at 30 degrees with a 20 px body lowers the heading by 0.5 * 10 / 20 = 0.25
    // radians; a negative step turns the other way.
    Heading = Heading - SineOfDegrees(TurnDegrees) * Bug.Step / BodyWidth;
    sincosl(Heading, &Bug.S, &Bug.C);
    Bug.StepX = Bug.Step * Bug.C;
    Bug.StepY = Bug.Step * Bug.S;
    Bug.BodyX = Bug.BodyX + Bug.StepX;
    Bug.BodyY = Bug.BodyY - Bug.StepY;
    Bug.HeadX = Bug.BodyX + Bug.BugLength * Bug.C;
    Bug.HeadY = Bug.BodyY - Bug.BugLength * Bug.S;
}

void UndoMove(TBugState& Bug)
{
    // The head, C and S keep their moved values until the next MoveBug.
    Bug.BodyX = Bug.BodyX - Bug.StepX;
    Bug.BodyY = Bug.BodyY + Bug.StepY;
}

long double DisplayDirection(long double Heading)
{
    long double D = RadiansToDegrees(Heading);
    // 190 becomes -170, and -180 becomes 180.
    while (D > 180)
        D = D - 360;
    while (D <= -180)
        D = D + 360;
    return D;
}

bool Nearer(long double Dx, long double Dy, int Threshold)
{
    // An axis alone at the threshold already decides it: the rounded root is never below either magnitude.
    if (std::fabs(Dx) >= Threshold || std::fabs(Dy) >= Threshold)
        return false;
    return std::sqrt(Dx * Dx + Dy * Dy) < Threshold;
}

int TouchedPost(const TBugState& Bug, int BodyWidth, int HeadWidth, const TPost* Posts, int Count)
{
    for (int i = 0; i < Count; ++i) {
        const TPost& p = Posts[i];
        // The halving is in whole pixels: widths 21 and 10 give a threshold of 15, and a distance
        // of exactly 15 is no touch.
        if (Nearer(Bug.BodyX - p.Center.X, Bug.BodyY - p.Center.Y, (BodyWidth + p.Width) / 2)
            || Nearer(Bug.HeadX - p.Center.X, Bug.HeadY - p.Center.Y, (HeadWidth + p.Width) / 2))
            return i + 1;
    }
    return 0;
}

bool InsidePlayArea(const TBugState& Bug, int Left, int Top, int Right, int Bottom)
{
    return Bug.BodyX + Bug.BodyRadius < Right && Bug.HeadX + Bug.HeadRadius < Right
        && Bug.BodyY + Bug.BodyRadius < Bottom && Bug.HeadY + Bug.HeadRadius < Bottom
        && Left < Bug.BodyX - Bug.BodyRadius && Left < Bug.HeadX - Bug.HeadRadius
        && Top < Bug.BodyY - Bug.BodyRadius && Top < Bug.HeadY - Bug.HeadRadius;
}

TSegment BugAxis(const TBugState& Bug)
{
    return {{Trunc(Bug.BodyX - Bug.BodyRadius * Bug.C), Trunc(Bug.BodyY + Bug.BodyRadius * Bug.S)},
            {Trunc(Bug.HeadX + Bug.HeadRadius * Bug.C), Trunc(Bug.HeadY - Bug.HeadRadius * Bug.S)}};
}
