// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include "LapFile.h"

class QWidget;

// How a lap compares with a friend's, as the notice above the clock says it: "1.3 s faster than Maria's lap".
// Seconds to a tenth, cut toward zero; below a tenth, to the millisecond.
QString FriendComparison(const TLap& Mine, const TLapFile& Friend);

// The friend's lap in one line of plain text: whose, Bug Size, time, distance and date.
QString FriendLapSummary(const TLapFile& Friend);

// A small framed panel with that line, its name shown as plain text only, for a dialog.
QWidget* NewFriendLapPanel(QWidget* Parent, const TLapFile& Friend);
