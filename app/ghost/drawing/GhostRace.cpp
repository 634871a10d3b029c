// SPDX-License-Identifier: MIT
#include "GhostRace.h"
#include "Ghost.h"
#include "GhostFiles.h"

// Runs two ghosts side by side on one surface: the best lap's, which also records the race, and a
// friend's, which only replays. Prepare and PrepareFriend choose the replays, Begin then resets
// the clock, and each Pass advances both ghosts by the same race time.
TGhostRace::TGhostRace(QWidget* Surface)
    : ghost(std::make_shared<TGhost>(Surface)),
      friendGhost(std::make_shared<TGhost>(Surface, TGhost::FriendOutlineColor, false))
{
}

void TGhostRace::PrepareFriend(const TGhostPath* DesignPath)
{
    friendGhost->SetReplay(DesignPath ? std::optional<TGhostPath>(*DesignPath) : std::nullopt);
}

bool TGhostRace::FriendRaced() const
{
    return friendGhost->HasReplay();
}

void TGhostRace::Prepare(TGhostFiles* Files, const std::vector<TLap>* Laps, int BugSize, bool Wanted)
{
    const std::optional<TLap> best = Wanted && Files && Laps ? BestLap(*Laps, BugSize) : std::nullopt;
    if (!best) {
        replayed.reset();
        ghost->SetReplay(std::nullopt);
    } else if (replayed != best || !ghost->HasReplay()) {
        // Also reached for an unchanged lap when the last load left no replay, so the file is
        // tried again.
        replayed = best;
        ghost->SetReplay(Files->Load(*best));
    }
}

void TGhostRace::Begin(int BodyWidth, int HeadWidth)
{
    raceMs = 0;
    friendGhost->BeginRace(BodyWidth, HeadWidth);
    ghost->BeginRace(BodyWidth, HeadWidth);
}

void TGhostRace::Pass(long double Seconds, const TBugState& Bug, bool Last)
{
    // Each call brings only its own duration: three passes of 0.01 s give 10, 20, then 30 ms.
    raceMs += double(Seconds * 1000);
    friendGhost->Pass(raceMs, Bug, Last);
    ghost->Pass(raceMs, Bug, Last);
}

void TGhostRace::Hide()
{
    friendGhost->Hide();
    ghost->Hide();
}

void TGhostRace::Paint(TCanvas& Canvas) const
{
    // The friend's goes first, so the best lap's outline lies on top where they cross.
    friendGhost->Paint(Canvas);
    ghost->Paint(Canvas);
}

void TGhostRace::SetScale(long double A)
{
    friendGhost->SetScale(A);
    ghost->SetScale(A);
}

TGhostPath TGhostRace::RecordedPath() const
{
    return ghost->RecordedDesignPath();
}

void TGhostRace::ReplayFromNow(const TLap& Lap, const TGhostPath& Path)
{
    // Noted as replayed, so the next Prepare finds this lap unchanged and loads nothing.
    replayed = Lap;
    ghost->SetReplay(Path);
}

void TGhostRace::ForgetReplay()
{
    replayed.reset();
}
