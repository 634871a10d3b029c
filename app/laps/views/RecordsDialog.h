#pragma once

class QDialog;
class QMenu;
class QWidget;
class TRecordStore;

// The context menu's items of the best laps: "Best laps…" shows them, "Forget best laps…" asks, then clears.
void AddRecordsItems(QMenu& Menu, QWidget* Parent, TRecordStore& Store);
void ShowBestLaps(QWidget* Parent, const TRecordStore& Store);              // runs the dialog until it is closed
QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store);    // the caller owns and runs it
void ForgetBestLaps(QWidget* Parent, TRecordStore& Store);                 // after the player's confirmation
