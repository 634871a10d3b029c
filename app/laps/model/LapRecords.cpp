// SPDX-License-Identifier: MIT
#include "LapRecords.h"
#include <algorithm>
#include <cstdio>

namespace {
// Works out best laps, rankings, progress and clock texts from a plain list of laps, keeping no
// state between calls. Clean decides which laps compete, Beats which of two is better, and
// RanksBefore adds the date to split ties; RankedIndices builds on them and serves BestLap,
// RankedLaps and FoldOldLaps. The list is taken to be in the order run, oldest first, which
// ProgressOf and FoldOldLaps depend on.
bool Clean(const TLap& Lap, int BugSize) { return Lap.BugSize == BugSize && !Lap.Penalty; }

// Indices of the ranked laps of one Bug Size, best first.
std::vector<size_t> RankedIndices(const std::vector<TLap>& Laps, int BugSize, int Count)
{
    std::vector<size_t> clean;
    for (size_t i = 0; i < Laps.size(); ++i)
        if (Clean(Laps[i], BugSize))
            clean.push_back(i);
    // Sorting indices copies no lap and lets FoldOldLaps mark the chosen places in Laps. The
    // stable sort leaves laps equal in time, distance and date in the order run.
    std::stable_sort(clean.begin(), clean.end(), [&](size_t a, size_t b) { return RanksBefore(Laps[a], Laps[b]); });
    if (clean.size() > size_t(std::max(Count, 0)))
        clean.resize(size_t(std::max(Count, 0)));
    return clean;
}
}

std::array<TBest, BugSizeCount> BestPerBugSize(const std::vector<TLap>& Laps, const TFolded& Folded)
{
    std::array<TBest, BugSizeCount> best{};
    std::array<std::optional<TLap>, BugSizeCount> bestLaps;
    for (int i = 0; i < BugSizeCount; ++i) {
        best[i].Laps = Folded[i].Laps;
        best[i].PenaltyLaps = Folded[i].PenaltyLaps;
    }
    for (const TLap& lap : Laps) {
        if (lap.BugSize < 0 || lap.BugSize >= BugSizeCount)
            continue;
        TBest& b = best[lap.BugSize];
        ++b.Laps;
        if (lap.Penalty) {
            ++b.PenaltyLaps;
            continue;
        }
        if (!bestLaps[lap.BugSize] || Beats(lap, *bestLaps[lap.BugSize])) {
            bestLaps[lap.BugSize] = lap;
            b.BestTimeMs = lap.TimeMs;
            b.BestTimeDistance = lap.Distance;
        }
        // Tracked apart from the best time, so the two may come from different laps: 60000 ms over
        // 900 px and 62000 ms over 850 px give a best time of 60000 with 900, and a shortest
        // distance of 850.
        if (!b.ShortestDistance || lap.Distance < *b.ShortestDistance)
            b.ShortestDistance = lap.Distance;
    }
    return best;
}

bool Beats(const TLap& A, const TLap& B)
{
    return A.TimeMs < B.TimeMs || (A.TimeMs == B.TimeMs && A.Distance < B.Distance);
}

bool RanksBefore(const TLap& A, const TLap& B)
{
    // Asking Beats both ways leaves the date to decide exact ties alone. Its fixed-width text,
    // largest unit first, sorts as time does.
    if (Beats(A, B))
        return true;
    if (Beats(B, A))
        return false;
    return A.When < B.When;
}

std::optional<TLap> BestLap(const std::vector<TLap>& Laps, int BugSize)
{
    const std::vector<size_t> first = RankedIndices(Laps, BugSize, 1);
    return first.empty() ? std::nullopt : std::optional<TLap>(Laps[first[0]]);
}

bool IsNewBest(const std::vector<TLap>& Laps, const TLap& Lap)
{
    if (Lap.Penalty || Lap.BugSize < 0 || Lap.BugSize >= BugSizeCount)
        return false;
    const std::optional<TLap> best = BestLap(Laps, Lap.BugSize);
    // Beats leaves the date out, so a lap that equals the best in time and distance is no new
    // best.
    return !best || Beats(Lap, *best);
}

std::vector<TLap> RankedLaps(const std::vector<TLap>& Laps, int BugSize, int Count)
{
    std::vector<TLap> ranked;
    for (size_t i : RankedIndices(Laps, BugSize, Count))
        ranked.push_back(Laps[i]);
    return ranked;
}

std::vector<TProgressPoint> ProgressOf(const std::vector<TLap>& Laps, int BugSize)
{
    // Clean laps of 70000, 65000 and 68000 ms give BestMs 70000, 65000 and 65000.
    std::vector<TProgressPoint> points;
    for (const TLap& lap : Laps)
        if (Clean(lap, BugSize))
            points.push_back({lap.TimeMs, points.empty() ? lap.TimeMs : std::min(points.back().BestMs, lap.TimeMs)});
    return points;
}

void FoldOldLaps(std::vector<TLap>& Laps, TFolded& Folded, int Keep)
{
    std::vector<bool> fold(Laps.size(), false);
    bool any = false;
    for (int size = 0; size < BugSizeCount; ++size) {
        std::vector<size_t> own;
        for (size_t i = 0; i < Laps.size(); ++i)
            if (Laps[i].BugSize == size)
                own.push_back(i);
        if (own.size() <= size_t(std::max(Keep, 0)))
            continue;
        std::vector<bool> kept(Laps.size(), false);
        for (size_t i : RankedIndices(Laps, size, RankedLapCount))
            kept[i] = true;
        std::optional<size_t> shortest;
        for (size_t i : own)
            if (!Laps[i].Penalty && (!shortest || Laps[i].Distance < Laps[*shortest].Distance))
                shortest = i;
        if (shortest)
            kept[*shortest] = true;
        // With Keep 5000 and 5003 own laps the excess is 3: the walk from the oldest folds the
        // first three not marked in kept. A marked lap is passed over without lowering the excess,
        // so a newer one goes in its place; when too few unmarked laps exist, more than Keep
        // remain.
        size_t excess = own.size() - size_t(std::max(Keep, 0));
        for (size_t n = 0; n < own.size() && excess > 0; ++n) {
            const size_t i = own[n];
            if (kept[i])
                continue;
            fold[i] = any = true;
            --excess;
            ++Folded[size].Laps;
            if (Laps[i].Penalty)
                ++Folded[size].PenaltyLaps;
        }
    }
    if (!any)
        return;
    size_t to = 0;
    for (size_t i = 0; i < Laps.size(); ++i)
        if (!fold[i])
            Laps[to++] = std::move(Laps[i]);
    Laps.resize(to);
}

std::string ClockText(long long Ms)
{
    const long long seconds = Ms < 0 ? 0 : Ms / 1000;
    char text[32];
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string LapTimeText(long long Ms)
{
    // Milliseconds are cut from the same value ClockText truncates to seconds, so the parts agree:
    // 3723045 gives "01:02:03" and ".045". A negative time shows as zero in both.
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03lld", Ms < 0 ? 0 : Ms % 1000);
    return ClockText(Ms) + millis;
}
