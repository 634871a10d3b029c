// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;
class QMenu;
class QWidget;
class TGhostFiles;
class TRecordStore;
struct TLapFile;

// What the dialog shows beside the player's laps: the friend's lap being raced, and the export of a Bug Size's
// best lap (a button of the dialog, for the tab shown).
struct TBestLapsExtras {
    const TLapFile* Friend = nullptr;
    std::function<void(QWidget* Dialog, int BugSize)> Export;
};

// The context menu's items of the best laps: "Best laps…" shows them, "Forget best laps…" asks, then clears.
void AddRecordsItems(QMenu& Menu, QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts,
                     const TBestLapsExtras& Extras = {});
// Runs the dialog until it is closed.
void ShowBestLaps(QWidget* Parent, const TRecordStore& Store, const TBestLapsExtras& Extras = {});
// The caller owns and runs it.
QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store, const TBestLapsExtras& Extras = {});
// After the player's confirmation, the laps and their paths, from the window's own stores (Ghosts: none kept).
void ForgetBestLaps(QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts);
