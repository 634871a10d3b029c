// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "LapRecords.h"

class QWidget;
class TCanvas;
class TGhost;
class TGhostFiles;
class TGhostPath;
struct TBugState;

// The ghosts of the window's races: it records this race's path and replays the best lap's, and a friend's lap
// beside it.
class TGhostRace {
public:
    explicit TGhostRace(QWidget* Surface);
    std::shared_ptr<TGhost> Ghost() const { return ghost; }    // shared: the window may go while a race runs
    std::shared_ptr<TGhost> FriendGhost() const { return friendGhost; }
    // Before a race: a friend's lap replayed beside the best lap's, in its own colour; none: no friend's ghost.
    void PrepareFriend(const TGhostPath* DesignPath);
    bool FriendRaced() const;     // in the race under way or last run
    // Before a race: the replay of BugSize's best lap among Laps, read again only when the best changed.
    void Prepare(TGhostFiles* Files, const std::vector<TLap>* Laps, int BugSize, bool Wanted);
    void Begin(int BodyWidth, int HeadWidth);                  // the race's clock started
    void Pass(long double Seconds, const TBugState& Bug, bool Last);    // Seconds: the pass's race time, not paused
    TGhostPath RecordedPath() const;     // this race's, in the design's pixels
    void ReplayFromNow(const TLap& Lap, const TGhostPath& Path);     // Lap became the best with Path kept
    void ForgetReplay();                 // the best changed: the next race reads its path again
    void Hide();
    void Paint(TCanvas& Canvas) const;
    void SetScale(long double A);     // the window's layout against the design's
private:
    std::shared_ptr<TGhost> ghost;
    std::shared_ptr<TGhost> friendGhost;
    double raceMs = 0;
    std::optional<TLap> replayed;     // the lap whose path the ghost replays
};
