// SPDX-License-Identifier: MIT
#include "LapTabs.h"
#include <algorithm>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "LapChart.h"
#include "Language.h"
#include "LocalTimes.h"

namespace {

// "yyyy-MM-ddTHH:mm:ss" as a reader of the language in use writes it: in English as stored, with a blank for the T.
QString DateText(const std::string& When)
{
    const QString stored = QString::fromStdString(When);
    const QDateTime at = QDateTime::fromString(stored, Qt::ISODate);
    if (LanguageInUse().isEmpty() || !at.isValid())
        return QString(stored).replace('T', ' ');
    return LocaleInUse().toString(at.date(), QLocale::ShortFormat) + " " + at.time().toString("HH:mm:ss");
}

QTableWidget* NewRankedTable(QWidget* Parent, const std::vector<TLap>& Laps, int BugSize)
{
    // Always ten lines: the tabs keep one size.
    QTableWidget* table =
        NewLapTable(Parent, "rankedLaps", RankedHeaders(), RankedRows(Laps, BugSize), RankedLapCount, 3);
    // Wide enough for a lap of hours and for a date, also while the table is still empty.
    const QFontMetrics metrics(table->font());
    const QStringList widest{"10", "00:00:00.000", "00000", "0000-00-00 00:00:00"};
    for (int c = 0; c < int(widest.size()); ++c)
        table->setColumnWidth(c, std::max(table->columnWidth(c), metrics.horizontalAdvance(widest[c]) + 16));
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
}

QTableWidget* NewLapTable(QWidget* Parent, const QString& Name, const QStringList& Headers,
                          const std::vector<QStringList>& Rows, int Lines, int LeftColumn)
{
    auto* table = new QTableWidget(Parent);
    table->setObjectName(Name);
    table->setColumnCount(int(Headers.size()));
    // Lines of the text's own height: the whole dialog fits a 768-pixel screen with its frame.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setRowCount(Lines);
    table->setHorizontalHeaderLabels(Headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Read with the keyboard: Tab comes in and goes on, the arrows go from cell to cell, as a screen reader reads
    // each with its column's header.
    table->setFocusPolicy(Qt::TabFocus);
    table->setTabKeyNavigation(false);
    for (int r = 0; r < int(Rows.size()); ++r)
        for (int c = 0; c < int(Rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(Rows[r][c]);
            item->setTextAlignment((c == LeftColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    table->resizeColumnsToContents();
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

QStringList RankedHeaders()
{
    return {GameText("RecordsDialog", "Rank"), GameText("RecordsDialog", "Time"), GameText("RecordsDialog", "Distance"),
            GameText("RecordsDialog", "Date")};
}

std::vector<QStringList> RankedRows(const std::vector<TLap>& Laps, int BugSize)
{
    std::vector<QStringList> rows;
    for (const TLap& lap : RankedLaps(Laps, BugSize))
        rows.push_back({QString::number(rows.size() + 1), LocalLapTime(lap.TimeMs),
                        QString::number(lap.Distance), DateText(lap.When)});
    return rows;
}

QTabWidget* NewLapTabs(QWidget* Parent, const std::vector<TLap>& Laps, const TFolded& Folded)
{
    auto* tabs = new QTabWidget(Parent);
    tabs->setObjectName("lapTabs");
    const auto best = BestPerBugSize(Laps, Folded);
    for (int size = 0; size < BugSizeCount; ++size) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QString("laps") + BugSizeNames[size]);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(NewRankedTable(page, Laps, size));
        const int penalties = best[size].PenaltyLaps;
        auto* penalty = new QLabel(GameText("RecordsDialog", "Laps with penalty: %1", nullptr, penalties).arg(penalties), page);
        penalty->setObjectName("penaltyLaps");
        layout->addWidget(penalty);
        layout->addWidget(new TLapChart(ProgressOf(Laps, size), page));
        tabs->addTab(page, GameText("TForm1", BugSizeNames[size], "BugSizeGrp"));     // as the window's choice names it
    }
    return tabs;
}
