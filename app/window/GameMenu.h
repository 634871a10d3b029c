// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include "RecordsDialog.h"

class QPoint;
class QWidget;
class TGhostFiles;
class TPlayerSettings;
class TRacePause;
class TRecordStore;

// The window's context menu during a race, opened with the race paused: Pause (checked; choosing it resumes)
// and, with settings, the Sound switch, and the Vibration switch where Vibration (a controller that can rumble).
void PopupRaceMenu(QWidget* Parent, const QPoint& GlobalPos, TRacePause& Pause, TPlayerSettings* Settings,
                   bool Vibration);
// The lap files' items of the menu between races; an item without its function is not offered.
struct TLapItems {
    std::function<void()> ExportBestLap;     // of the Bug Size chosen
    std::function<void()> RaceFriendLap;     // asks for the file
    TBestLapsExtras BestLaps;                // what the best laps' dialog shows beside them
};
// The window's context menu between races: the best laps' items with a store (and its paths), the lap files'
// items, the switches with settings.
void PopupGameMenu(QWidget* Parent, const QPoint& GlobalPos, TRecordStore* Records, TGhostFiles* Ghosts,
                   TPlayerSettings* Settings, bool Vibration, const TLapItems& Laps = {});
