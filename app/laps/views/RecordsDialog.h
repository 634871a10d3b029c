#pragma once

class QDialog;
class QMenu;
class QWidget;
class TGhostFiles;
class TRecordStore;

// The context menu's items of the best laps: "Best laps…" shows them, "Forget best laps…" asks, then clears.
void AddRecordsItems(QMenu& Menu, QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts);
void ShowBestLaps(QWidget* Parent, const TRecordStore& Store);              // runs the dialog until it is closed
QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store);    // the caller owns and runs it
// After the player's confirmation, the laps and their paths, from the window's own stores (Ghosts: none kept).
void ForgetBestLaps(QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts);
