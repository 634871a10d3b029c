#include "GhostRace.h"
#include "Ghost.h"
#include "GhostFiles.h"

TGhostRace::TGhostRace(QWidget* Surface) : ghost(std::make_shared<TGhost>(Surface)) {}

void TGhostRace::Prepare(TGhostFiles* Files, const std::vector<TLap>* Laps, int BugSize, bool Wanted)
{
    const std::optional<TLap> best = Wanted && Files && Laps ? BestLap(*Laps, BugSize) : std::nullopt;
    if (!best) {
        replayed.reset();
        ghost->SetReplay(std::nullopt);
    } else if (replayed != best || !ghost->HasReplay()) {
        replayed = best;
        ghost->SetReplay(Files->Load(*best));
    }
}

void TGhostRace::Begin(int BodyWidth, int HeadWidth)
{
    raceMs = 0;
    ghost->BeginRace(BodyWidth, HeadWidth);
}

void TGhostRace::Pass(long double Seconds, const TBugState& Bug, bool Last)
{
    raceMs += double(Seconds * 1000);
    ghost->Pass(raceMs, Bug, Last);
}

void TGhostRace::Hide()
{
    ghost->Hide();
}

void TGhostRace::Paint(TCanvas& Canvas) const
{
    ghost->Paint(Canvas);
}

void TGhostRace::SetScale(long double A)
{
    ghost->SetScale(A);
}

TGhostPath TGhostRace::RecordedPath() const
{
    return ghost->RecordedDesignPath();
}

void TGhostRace::ReplayFromNow(const TLap& Lap, const TGhostPath& Path)
{
    replayed = Lap;
    ghost->SetReplay(Path);
}

void TGhostRace::ForgetReplay()
{
    replayed.reset();
}
