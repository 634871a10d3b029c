// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <optional>
#include <string>
#include "LapRecords.h"
#include "UGeometry.h"

inline constexpr int PostCount = 10;             // Shape1..Shape10, two to a gate
inline constexpr int GateCount = 5;              // Start, top, right, bottom, End
inline constexpr int EndGate = GateCount - 1;    // crossing it finishes the race

// The bug during one race: centres in client pixels, all in extended precision, and the last pass's move.
struct TBugState {
    long double BodyX = 0, BodyY = 0, HeadX = 0, HeadY = 0;
    long double BugLength = 0, BodyRadius = 0, HeadRadius = 0;
    long double Step = 0, StepX = 0, StepY = 0;    // signed px along the heading, and its x and y parts
    long double C = 0, S = 0;                      // cos and sin of the heading after the last turn
};

struct TPost {
    TPoint Center;
    int Width;
};

struct TPostBox {
    int Left, Top, Width, Height;    // the post's shape in client pixels
};

// From the middle of the first post's right edge to the middle of the second post's left edge:
// the line a race must cross, and the End line that is drawn.
TSegment GateBetween(const TPostBox& A, const TPostBox& B);

struct TGate {
    TSegment Segment;
    bool Crossed;
};

// What one race carries from pass to pass.
struct TRaceState {
    TBugState Bug;
    long double Heading = 0;     // radians, never reduced
    long double Distance = 0;    // px travelled, forwards and backwards alike
    std::array<TGate, GateCount> Gates{};
};

// The course as the window shows it in this pass.
struct TRaceCourse {
    std::array<TPost, PostCount> Posts{};
    int BodyWidth = 0, HeadWidth = 0;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;    // the play area, which the bug must stay strictly inside
};

// What a pass did; the window beeps once per bounce and shows the rest.
struct TPassResult {
    bool TouchedPost = false;      // backed off a post
    bool LeftPlayArea = false;     // backed off the edge: no gate tested, nothing to place or show
    int Speed = 0;                 // the speed slider's position after the bounces
    bool Finished = false;         // the axis met the End line
    bool AllGatesPassed = false;   // at the finish: every gate before the End line was crossed
    int Bounces() const { return TouchedPost + LeftPlayArea; }
};

// One pass of the race: move and turn by the sliders over Seconds, back off posts and the edge, test the gates.
TPassResult RacePass(TRaceState& Race, int Speed, int TurnDegrees, const TRaceCourse& Course, long double Seconds);

int Sign(long double x);    // +1 for x >= 0, else -1

// Moves by Speed px/s for Seconds along Heading, turning by TurnDegrees scaled by the step over BodyWidth.
void MoveBug(TBugState& Bug, long double& Heading, int Speed, int TurnDegrees, int BodyWidth, long double Seconds);
void UndoMove(TBugState& Bug);                               // the body back where the last move took it from
long double DisplayDirection(long double Heading);          // degrees in (-180, 180]
bool Nearer(long double Dx, long double Dy, int Threshold);  // sqrt(Dx^2 + Dy^2) < Threshold
// The body's or else the head's centre nearer the post's than half the sum of their widths (integer halving).
bool Touches(const TBugState& Bug, int BodyWidth, int HeadWidth, const TPost& Post);
// Strictly inside the rectangle on every side, body and head.
bool InsidePlayArea(const TBugState& Bug, int Left, int Top, int Right, int Bottom);
TSegment BugAxis(const TBugState& Bug);                      // from the body's rim behind to the head's rim ahead

// Times are the clock's, in days: one second is 1/86400.
inline constexpr long double PenaltyDays = 10.0L / 1440;    // a missed gate: ten minutes, added in extended precision

// Seconds from one reading of the clock to the next, in extended precision: what a pass moves the bug by.
long double SecondsBetween(double From, double To);
// The clock's new time at the finish where a gate before the End line was missed; none for a clean finish.
std::optional<double> PenalisedTime(double ClockDays, bool AllGatesPassed);
// The lap a race that ended at the End line keeps: the clock's final time (penalty included) to the nearest
// millisecond, and the distance as shown, in whole pixels.
TLap FinishedLap(std::string When, int BugSize, double ClockDays, long double Distance, bool Penalty);
