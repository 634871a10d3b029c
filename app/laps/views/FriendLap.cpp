// SPDX-License-Identifier: MIT
#include "FriendLap.h"
#include <cstdlib>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include "Language.h"

namespace {
// Words a friend's lap for the player, as a comparison with a lap of their own and as a one-line
// summary that NewFriendLapPanel puts in a frame. Each text has a form for a friend without a
// name.
constexpr long long TenthMs = 100;

QString Seconds(long long Ms)
{
    const QLocale locale = LanguageInUse().isEmpty() ? QLocale::c() : QLocale(LanguageInUse());
    // Cut to tenths, 40 ms would read 0.0; here it reads 0.040.
    if (Ms < TenthMs)
        return locale.toString(double(Ms) / 1000, 'f', 3);
    // The whole-number division cuts before formatting can round: 1370 / 100 = 13 gives 1.3, where
    // 1.37 would round to 1.4.
    return locale.toString(double(Ms / TenthMs) / 10, 'f', 1);
}
}

QString FriendComparison(const TLap& Mine, const TLapFile& Friend)
{
    // Positive when Mine is the faster: 26500 - 25200 = 1300, "1.3 s faster".
    const long long ahead = Friend.Lap.TimeMs - Mine.TimeMs;
    const QString seconds = Seconds(std::llabs(ahead));
    if (Friend.Player.isEmpty()) {
        if (ahead == 0)
            return GameText("FriendLap", "As fast as the friend's lap");
        return ahead > 0 ? GameText("FriendLap", "%1 s faster than the friend's lap").arg(seconds)
                         : GameText("FriendLap", "%1 s slower than the friend's lap").arg(seconds);
    }
    if (ahead == 0)
        return GameText("FriendLap", "As fast as %1's lap").arg(Friend.Player);
    // Both values go into one arg call, so a "%1" inside the player's name is left as it is.
    return ahead > 0 ? GameText("FriendLap", "%1 s faster than %2's lap").arg(seconds, Friend.Player)
                     : GameText("FriendLap", "%1 s slower than %2's lap").arg(seconds, Friend.Player);
}

QString FriendLapSummary(const TLapFile& Friend)
{
    const QString size = GameText("TForm1", BugSizeNames[size_t(Friend.Lap.BugSize)], "BugSizeGrp");
    const QString time = QString::fromStdString(LapTimeText(Friend.Lap.TimeMs));
    const QString date = QString::fromStdString(Friend.Lap.When).replace('T', ' ');
    const QString owner = Friend.Player.isEmpty() ? GameText("FriendLap", "A friend") : Friend.Player;
    return GameText("FriendLap", "%1: %2, %3, %4 pixels, run %5").arg(owner, size, time, QString::number(Friend.Lap.Distance), date);
}

QWidget* NewFriendLapPanel(QWidget* Parent, const TLapFile& Friend)
{
    // A given Parent owns the panel, and the panel owns its label and layout, so the caller
    // deletes none of them.
    auto* panel = new QGroupBox(GameText("FriendLap", "The friend's lap raced"), Parent);
    panel->setObjectName("friendLap");
    auto* line = new QLabel(panel);
    line->setObjectName("friendLapSummary");
    line->setTextFormat(Qt::PlainText);     // a name from a file is never markup
    line->setText(FriendLapSummary(Friend));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(line);
    return panel;
}
