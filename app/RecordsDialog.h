#pragma once

class QDialog;
class QPoint;
class QWidget;
class TRecordStore;

// The window's context menu of the best laps: "Best laps…" shows them, "Forget best laps…" asks, then clears.
void PopupRecordsMenu(QWidget* Parent, const QPoint& GlobalPos, TRecordStore& Store);
void ShowBestLaps(QWidget* Parent, const TRecordStore& Store);              // runs the dialog until it is closed
QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store);    // the caller owns and runs it
void ForgetBestLaps(QWidget* Parent, TRecordStore& Store);                 // after the player's confirmation
