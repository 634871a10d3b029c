/*
 * Reduces a list of laps to counts and bests per Bug Size in one pass, and turns milliseconds into
 * clock text.
 */
#include "LapRecords.h"
#include <cstdio>

std::array<TBest, BugSizeCount> BestPerBugSize(const std::vector<TLap>& Laps)
{
    std::array<TBest, BugSizeCount> best{};
    for (const TLap& lap : Laps) {
        if (lap.BugSize < 0 || lap.BugSize >= BugSizeCount)
            continue;
        TBest& b = best[lap.BugSize];
        ++b.Laps;
        if (lap.Penalty) {
            ++b.PenaltyLaps;
            continue;
        }
        if (!b.BestTimeMs || lap.TimeMs < *b.BestTimeMs
            || (lap.TimeMs == *b.BestTimeMs && lap.Distance < b.BestTimeDistance)) {
            b.BestTimeMs = lap.TimeMs;
            b.BestTimeDistance = lap.Distance;
        }
        // This may be another lap than the best-time one: 60000 ms over 900 px and 65000 ms over
        // 800 px give 60000, 900 and 800.
        if (!b.ShortestDistance || lap.Distance < *b.ShortestDistance)
            b.ShortestDistance = lap.Distance;
    }
    return best;
}

std::string ClockText(long long Ms)
{
    // A negative time shows as 00:00; 59999 ms shows as 00:59.
    const long long seconds = Ms < 0 ? 0 : Ms / 1000;
    char text[32];
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
