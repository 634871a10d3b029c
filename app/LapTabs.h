#pragma once
#include <vector>
#include <QStringList>
#include "LapRecords.h"

class QTabWidget;
class QWidget;

// A tab per Bug Size: its ranked clean laps (time, distance, date), its laps with penalty counted, and the chart
// of its progress. Built when the dialog opens, from the laps the store holds.
QTabWidget* NewLapTabs(QWidget* Parent, const std::vector<TLap>& Laps, const TFolded& Folded);

// The headers of a tab's table and its rows, best first, as shown.
QStringList RankedHeaders();
std::vector<QStringList> RankedRows(const std::vector<TLap>& Laps, int BugSize);
