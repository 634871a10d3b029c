#include "GhostRace.h"
#include "Ghost.h"
#include "GhostFiles.h"
#include "RecordStore.h"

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
    const std::vector<TLap> best = Wanted && Files && Laps ? RankedLaps(*Laps, BugSize, 1) : std::vector<TLap>{};
    if (best.empty()) {
        replayed.reset();
        ghost->SetReplay(std::nullopt);
    } else if (!replayed || !(*replayed == best[0]) || !ghost->HasReplay()) {
        replayed = best[0];
        ghost->SetReplay(Files->Load(best[0]));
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
    friendGhost->Paint(Canvas);
    ghost->Paint(Canvas);
}

void TGhostRace::Rescale(long double A)
{
    friendGhost->Rescale(A);
    ghost->Rescale(A);
}

void TGhostRace::Keep(TGhostFiles* Files, TRecordStore& Records, const TLap& Lap, bool Replay)
{
    Records.Add(Lap);
    if (!Files || Lap.Penalty)
        return;
    const std::vector<TLap> best = RankedLaps(Records.Laps(), Lap.BugSize, 1);
    if (best.empty() || !(best[0] == Lap))
        return;
    const TGhostPath path = ghost->RecordedDesignPath();
    if (Files->Save(Lap, path) && Replay) {
        replayed = Lap;
        ghost->SetReplay(path);
    } else {
        replayed.reset();
    }
}
