#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// The Bug Size items, in the radio group's order; a lap names its size by the item's text.
inline constexpr std::array<const char*, 3> BugSizeNames{"Easy", "Harder", "Expert"};
inline constexpr int BugSizeCount = int(BugSizeNames.size());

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

// Laps of an unknown Bug Size count nowhere.
std::array<TBest, BugSizeCount> BestPerBugSize(const std::vector<TLap>& Laps);

// "nn:ss" as the race clock shows a time, "hh:nn:ss" from an hour on; seconds are not rounded up.
std::string ClockText(long long Ms);
