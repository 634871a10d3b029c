#pragma once
#include "UGeometry.h"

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

// Moves by Speed px/s for Seconds along Heading, turning by TurnDegrees scaled by the step over BodyWidth.
void MoveBug(TBugState& Bug, long double& Heading, int Speed, int TurnDegrees, int BodyWidth, long double Seconds);
void UndoMove(TBugState& Bug);                               // the body back where the last move took it from
long double DisplayDirection(long double Heading);          // degrees in (-180, 180]
bool Nearer(long double Dx, long double Dy, int Threshold);  // √(Dx² + Dy²) < Threshold
// The first post, 1-based, that the body or else the head touches; 0 when none does.
int TouchedPost(const TBugState& Bug, int BodyWidth, int HeadWidth, const TPost* Posts, int Count);
// Strictly inside the rectangle on every side, body and head.
bool InsidePlayArea(const TBugState& Bug, int Left, int Top, int Right, int Bottom);
TSegment BugAxis(const TBugState& Bug);                      // from the body's rim behind to the head's rim ahead
