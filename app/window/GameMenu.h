#pragma once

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
// The window's context menu between races: the best laps' items with a store (and its paths), the switches with
// settings.
void PopupGameMenu(QWidget* Parent, const QPoint& GlobalPos, TRecordStore* Records, TGhostFiles* Ghosts,
                   TPlayerSettings* Settings, bool Vibration);
