#include "LapKeeper.h"
#include <algorithm>
#include "GhostFiles.h"
#include "RecordStore.h"

TKept KeepFinishedLap(TRecordStore& Records, TGhostFiles* Ghosts, const TLap& Lap, const TGhostPath& Path)
{
    Records.Add(Lap);
    std::vector<TLap> before = Records.Laps();     // with the laps other copies kept meanwhile
    if (const auto own = std::find(before.rbegin(), before.rend(), Lap); own != before.rend())
        before.erase(std::next(own).base());
    if (!IsNewBest(before, Lap))
        return TKept::Lap;
    return Ghosts && Ghosts->Save(Lap, Path) ? TKept::BestWithPath : TKept::BestWithoutPath;
}

bool ForgetLaps(TRecordStore& Records, TGhostFiles* Ghosts)
{
    if (Ghosts)
        Ghosts->Forget();
    return Records.Forget();
}
