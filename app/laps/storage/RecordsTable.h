// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QStringList>
#include "LapRecords.h"

class TRecordStore;

// The best laps as a table: one row per Bug Size, cells as the window and the command line show them.
QStringList RecordHeaders();
std::vector<QStringList> RecordRows(const std::vector<TLap>& Laps, const TFolded& Folded = {});
QString RecordsText(const std::vector<TLap>& Laps, const TFolded& Folded = {});    // aligned plain text, a line per row, header first

class QTextStream;

// Prints the table of the player's data folder, and where it is, without a display; the exit status.
int PrintRecords(QTextStream& Out);
