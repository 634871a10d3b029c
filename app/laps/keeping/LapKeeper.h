// SPDX-License-Identifier: MIT
#pragma once
#include "LapRecords.h"

class TGhostFiles;
class TGhostPath;
class TRecordStore;

// What keeping a finished lap made of it.
enum class TKept {
    Lap,                // one lap more in the records
    BestWithPath,       // its Bug Size's best now, its path kept with it
    BestWithoutPath,    // its Bug Size's best now, with no path kept
};

// The one place a finished lap is kept: added to the records and, when it is then its Bug Size's best lap, its
// race's path kept beside it. Ghosts: none where paths are not kept.
TKept KeepFinishedLap(TRecordStore& Records, TGhostFiles* Ghosts, const TLap& Lap, const TGhostPath& Path);

// Every lap and every best lap's path, forgotten together; false when the laps could not be forgotten on disk.
bool ForgetLaps(TRecordStore& Records, TGhostFiles* Ghosts);
