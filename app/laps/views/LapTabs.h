// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QStringList>
#include "LapRecords.h"

class QTableWidget;
class QTabWidget;
class QWidget;

// A tab per Bug Size: its ranked clean laps (time, distance, date), its laps with penalty counted, and the chart
// of its progress. Built when the dialog opens, from the laps the store holds.
QTabWidget* NewLapTabs(QWidget* Parent, const std::vector<TLap>& Laps, const TFolded& Folded);

// The headers of a tab's table and its rows, best first, as shown.
QStringList RankedHeaders();
std::vector<QStringList> RankedRows(const std::vector<TLap>& Laps, int BugSize);

// A table of Rows under Headers that shows and takes nothing: Lines lines, column LeftColumn aligned left and the
// others right, as wide and tall as its contents, without scroll bars.
QTableWidget* NewLapTable(QWidget* Parent, const QString& Name, const QStringList& Headers,
                          const std::vector<QStringList>& Rows, int Lines, int LeftColumn);
