// SPDX-License-Identifier: MIT
#include "RaceModel.h"
#include <cmath>
#include "Rounding.h"

namespace {
constexpr int BounceSpeed = 2;    // px/s the bug backs off at after a touch
constexpr long double SecondsPerDay = 86400;
constexpr double MsPerDay = 86400000.0;

// sin of a whole number of degrees, as the slider gives it: the same values, computed once for its range.
long double SineOfDegrees(int Degrees)
{
    constexpr int Limit = 180;
    // Filled on the first call and kept: entry d + 180 holds the sine of d, so 90 is at 270.
    static const auto table = [] {
        std::array<long double, 2 * Limit + 1> t{};
        for (int d = -Limit; d <= Limit; ++d)
            t[d + Limit] = std::sin(DegreesToRadians(d));
        return t;
    }();
    // The table has no entry outside its range, so the sine is computed directly.
    if (Degrees < -Limit || Degrees > Limit)
        return std::sin(DegreesToRadians(Degrees));
    return table[Degrees + Limit];
}

// Backs off: the speed slider's new position, and the body's move of this pass undone; the window clears the turn.
void BounceBack(TBugState& Bug, int& Speed)
{
    // Speed 100 becomes -2 and -40 becomes 2; a speed of 0 counts as positive and also gives -2.
    Speed = -BounceSpeed * Sign(Speed);
    UndoMove(Bug);
}
}

TSegment GateBetween(const TPostBox& A, const TPostBox& B)
{
    // Heights are halved in integers: Left 100, Top 50, Width 20 and Height 21 start the line at
    // (120, 60).
    return {{A.Left + A.Width, A.Top + A.Height / 2}, {B.Left, B.Top + B.Height / 2}};
}

int Sign(long double x)
{
    return x >= 0 ? 1 : -1;
}

TPassResult RacePass(TRaceState& Race, int Speed, int TurnDegrees, const TRaceCourse& Course, long double Seconds)
{
    TPassResult r;
    r.Speed = Speed;
    TBugState& Bug = Race.Bug;
    MoveBug(Bug, Race.Heading, Speed, TurnDegrees, Course.BodyWidth, Seconds);
    // Added before the posts are tested, so a move that is then undone still counts.
    Race.Distance = Race.Distance + std::fabs(Bug.Step);
    for (const TPost& post : Course.Posts) {
        if (Touches(Bug, Course.BodyWidth, Course.HeadWidth, post)) {
            r.TouchedPost = true;
            BounceBack(Bug, r.Speed);
            break;
        }
    }
    if (!InsidePlayArea(Bug, Course.Left, Course.Top, Course.Right, Course.Bottom)) {
        r.LeftPlayArea = true;
        BounceBack(Bug, r.Speed);
        return r;
    }
    const TSegment axis = BugAxis(Bug);
    // Gates may be crossed in any order. The End gate has the last index, so an earlier gate met
    // in the same pass is already marked when it is checked.
    for (int g = 0; g < GateCount; ++g) {
        if (!SegmentsIntersect(Race.Gates[g].Segment, axis))
            continue;
        Race.Gates[g].Crossed = true;
        if (g == EndGate) {
            r.Finished = true;
            r.AllGatesPassed = true;
            for (int before = 0; before < EndGate; ++before)
                r.AllGatesPassed = r.AllGatesPassed && Race.Gates[before].Crossed;
        }
    }
    return r;
}

void MoveBug(TBugState& Bug, long double& Heading, int Speed, int TurnDegrees, int BodyWidth, long double Seconds)
{
    Bug.Step = Speed * Seconds;
    // The turn follows the signed step: a standing bug cannot turn, and backing turns it the other
    // way. At 90 degrees, a step of 50 with BodyWidth 50 lowers the heading by 1 radian. BodyWidth
    // must not be 0.
    Heading = Heading - SineOfDegrees(TurnDegrees) * Bug.Step / BodyWidth;
    sincosl(Heading, &Bug.S, &Bug.C);
    Bug.StepX = Bug.Step * Bug.C;
    Bug.StepY = Bug.Step * Bug.S;
    Bug.BodyX = Bug.BodyX + Bug.StepX;
    // Client y grows downwards while StepY is positive upwards, hence the minus.
    Bug.BodyY = Bug.BodyY - Bug.StepY;
    Bug.HeadX = Bug.BodyX + Bug.BugLength * Bug.C;
    Bug.HeadY = Bug.BodyY - Bug.BugLength * Bug.S;
}

void UndoMove(TBugState& Bug)
{
    // Head and heading keep their moved values; the next MoveBug places the head from the body
    // afresh.
    Bug.BodyX = Bug.BodyX - Bug.StepX;
    Bug.BodyY = Bug.BodyY + Bug.StepY;
}

long double DisplayDirection(long double Heading)
{
    long double D = RadiansToDegrees(Heading);
    // Only the local value is reduced: 270 becomes -90, and -180 becomes 180.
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

bool Touches(const TBugState& Bug, int BodyWidth, int HeadWidth, const TPost& Post)
{
    // Widths 30 and 15 give 45 / 2 = 22, so centres 22.4 px apart do not touch.
    return Nearer(Bug.BodyX - Post.Center.X, Bug.BodyY - Post.Center.Y, (BodyWidth + Post.Width) / 2)
        || Nearer(Bug.HeadX - Post.Center.X, Bug.HeadY - Post.Center.Y, (HeadWidth + Post.Width) / 2);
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

long double SecondsBetween(double From, double To)
{
    // Both are widened before subtracting, so the difference is not rounded to double.
    return ((long double)To - (long double)From) * SecondsPerDay;
}

std::optional<double> PenalisedTime(double ClockDays, bool AllGatesPassed)
{
    if (AllGatesPassed)
        return std::nullopt;
    return double(ClockDays + PenaltyDays);
}

TLap FinishedLap(std::string When, int BugSize, double ClockDays, long double Distance, bool Penalty)
{
    // Penalty is only recorded here; ClockDays must already include the added time. A clock of
    // 0.001 days gives 86400 ms.
    return {std::move(When), BugSize, std::llrint(ClockDays * MsPerDay), Round(Distance), Penalty};
}
