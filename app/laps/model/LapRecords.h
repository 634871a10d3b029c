// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// The Bug Size items, in the radio group's order; a lap names its size by the item's text.
inline constexpr std::array<const char*, 3> BugSizeNames{"Easy", "Harder", "Expert"};
inline constexpr int BugSizeCount = int(BugSizeNames.size());

// The most laps one Bug Size counts, folded ones included: a count with room for any run's laps above it.
inline constexpr int MostLapsPerBugSize = 1'000'000'000;

// One race that ended at the End line.
struct TLap {
    std::string When;          // local date and time, "yyyy-MM-ddTHH:mm:ss"
    int BugSize = 0;           // 0 <= BugSize < BugSizeCount
    long long TimeMs = 0;      // the clock's final time, penalty included
    int Distance = 0;          // whole pixels, as shown
    bool Penalty = false;
    bool operator==(const TLap&) const = default;
};

// The best of one Bug Size: only laps without penalty compete.
struct TBest {
    int Laps = 0;
    int PenaltyLaps = 0;
    std::optional<long long> BestTimeMs;     // ties go to the shorter distance
    int BestTimeDistance = 0;                // the distance of the best-time lap
    std::optional<int> ShortestDistance;
    bool operator==(const TBest&) const = default;
};

// Laps of one Bug Size no longer listed one by one: the oldest, folded into counts to keep the file bounded.
struct TFoldedLaps {
    int Laps = 0;
    int PenaltyLaps = 0;
    bool operator==(const TFoldedLaps&) const = default;
};
using TFolded = std::array<TFoldedLaps, BugSizeCount>;

// Laps of an unknown Bug Size count nowhere; folded laps count in Laps and PenaltyLaps.
std::array<TBest, BugSizeCount> BestPerBugSize(const std::vector<TLap>& Laps, const TFolded& Folded = {});

// A ranks before B: the shorter time, then the shorter distance, then the earlier date ("yyyy-MM-ddTHH:mm:ss").
bool RanksBefore(const TLap& A, const TLap& B);

// The one rule of a best lap: a clean lap beats another of its Bug Size when it is faster, or as fast and shorter.
// The notice, the tables and the ghost all ask these. BestLap: the clean lap of BugSize that ranks first, if any.
bool Beats(const TLap& A, const TLap& B);
std::optional<TLap> BestLap(const std::vector<TLap>& Laps, int BugSize);
// Whether Lap, a lap not among Laps, beats its Bug Size's best there; the first clean lap of a Bug Size does.
bool IsNewBest(const std::vector<TLap>& Laps, const TLap& Lap);

inline constexpr int RankedLapCount = 10;
// The best clean laps of one Bug Size, best first, at most Count; laps equal in all three keep the order run.
std::vector<TLap> RankedLaps(const std::vector<TLap>& Laps, int BugSize, int Count = RankedLapCount);

// The progress chart of one Bug Size: a point per clean lap in the order run, with the best time up to it.
struct TProgressPoint {
    long long TimeMs = 0;
    long long BestMs = 0;
    bool operator==(const TProgressPoint&) const = default;
};
std::vector<TProgressPoint> ProgressOf(const std::vector<TLap>& Laps, int BugSize);

// The laps kept one by one per Bug Size when the file is written; older ones are folded into counts.
inline constexpr int KeptLapsPerBugSize = 5000;
// Folds the oldest laps of each Bug Size beyond Keep into Folded, except its ranked laps and its shortest clean
// lap, which stay where they are: what an older game computes from the list keeps its best time and distance.
void FoldOldLaps(std::vector<TLap>& Laps, TFolded& Folded, int Keep = KeptLapsPerBugSize);

// "nn:ss" as the race clock shows a time, "hh:nn:ss" from an hour on; seconds are not rounded up.
std::string ClockText(long long Ms);
// ClockText with the milliseconds: "nn:ss.mmm", laps a shown second apart ranked as they are.
std::string LapTimeText(long long Ms);
