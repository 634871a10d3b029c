// SPDX-License-Identifier: MIT
#include "RecordsTable.h"
#include <QTextStream>
#include "Language.h"
#include "RecordStore.h"

namespace {
// Turns laps into a table with one row per Bug Size and prints it as plain text. RecordRows
// formats the figures that BestPerBugSize gathers, RecordsText puts the headers on top and pads
// the columns, and PrintRecords loads the store and sends that text to a stream. Cells are
// translated before they are measured, so the columns fit the language in use.
const QString None = "-";
}

QStringList RecordHeaders()
{
    return {GameText("RecordsTable", "Bug Size"), GameText("RecordsTable", "Best time"), GameText("RecordsTable", "Distance"),
            GameText("RecordsTable", "Shortest distance"), GameText("RecordsTable", "Laps"),
            GameText("RecordsTable", "With penalty")};
}

std::vector<QStringList> RecordRows(const std::vector<TLap>& Laps, const TFolded& Folded)
{
    const auto best = BestPerBugSize(Laps, Folded);
    std::vector<QStringList> rows;
    for (int i = 0; i < BugSizeCount; ++i) {
        const TBest& b = best[i];
        // BestTimeDistance has no empty state of its own, so BestTimeMs decides for both cells.
        rows.push_back({GameText("TForm1", BugSizeNames[i], "BugSizeGrp"),     // as the window's choice names it
                        b.BestTimeMs ? QString::fromStdString(ClockText(*b.BestTimeMs)) : None,
                        b.BestTimeMs ? QString::number(b.BestTimeDistance) : None,
                        b.ShortestDistance ? QString::number(*b.ShortestDistance) : None,
                        QString::number(b.Laps),
                        QString::number(b.PenaltyLaps)});
    }
    return rows;
}

QString RecordsText(const std::vector<TLap>& Laps, const TFolded& Folded)
{
    // The headers must come first: their count sizes widths, and a longer row would index past its
    // end.
    std::vector<QStringList> lines{RecordHeaders()};
    for (QStringList& row : RecordRows(Laps, Folded))
        lines.push_back(std::move(row));
    std::vector<qsizetype> widths(lines[0].size(), 0);
    for (const QStringList& line : lines)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    QString text;
    for (const QStringList& line : lines) {
        QString out;
        // A widest cell of 9 characters makes a column of 11; the last column stays unpadded, so
        // its cells add no trailing blanks.
        for (qsizetype c = 0; c < line.size(); ++c)
            out += c + 1 < line.size() ? line[c].leftJustified(widths[c] + 2) : line[c];
        text += out + "\n";
    }
    return text;
}

int PrintRecords(QTextStream& Out)
{
    TRecordStore store(TRecordStore::DefaultFolder());
    store.Load(TRecordStore::LeaveBroken);    // only looks: a broken file is dealt with when the game starts
    Out << RecordsText(store.Laps(), store.Folded());
    const QString trouble = store.Trouble();
    if (!TRecordStore::DefaultFolder().isEmpty())
        Out << GameText("RecordsDialog", "Kept in %1").arg(store.Path()) << '\n';
    if (!trouble.isEmpty())
        Out << trouble.left(1).toUpper() << trouble.mid(1) << ".\n";
    // The stream buffers, so a failed write may show in the status only after the flush.
    Out.flush();
    return Out.status() == QTextStream::Ok ? 0 : 1;
}
