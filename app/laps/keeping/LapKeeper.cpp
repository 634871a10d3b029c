// SPDX-License-Identifier: MIT
#include "LapKeeper.h"
#include <algorithm>
#include "GhostFiles.h"
#include "RecordStore.h"

namespace {
// The ghost files kept with the records for one call, as the program keeps them for its whole run.
class TKeptTogether {
public:
    TKeptTogether(TRecordStore& Records, TGhostFiles* Ghosts) : records(Records), before(Records.KeptWith())
    {
        if (Ghosts)
            records.KeepWith(Ghosts);
    }
    ~TKeptTogether() { records.KeepWith(before); }
private:
    TRecordStore& records;
    TKeptWithLaps* before;
};
}

TKept KeepFinishedLap(TRecordStore& Records, TGhostFiles* Ghosts, const TLap& Lap, const TGhostPath& Path)
{
    const TKeptTogether together(Records, Ghosts);
    if (Ghosts)
        Ghosts->Offer(Lap, Path);     // written with the records that make it the best, if they do
    Records.Add(Lap);
    std::vector<TLap> before = Records.Laps();     // with the laps other copies kept meanwhile
    if (const auto own = std::find(before.rbegin(), before.rend(), Lap); own != before.rend())
        before.erase(std::next(own).base());
    if (!IsNewBest(before, Lap))
        return TKept::Lap;
    return Ghosts ? TKept::BestWithPath : TKept::BestWithoutPath;
}

bool ForgetLaps(TRecordStore& Records, TGhostFiles* Ghosts)
{
    const TKeptTogether together(Records, Ghosts);
    if (!Records.Forget())
        return false;     // the laps stay, and so do their paths
    if (Ghosts)
        Ghosts->Forget();
    return true;
}
