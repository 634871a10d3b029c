// SPDX-License-Identifier: MIT
#include "LocalTimes.h"
#include "LapRecords.h"
#include "Language.h"

// Writes times with the decimal sign of the language in use, on top of the texts from LapTimeText
// and ClockText.
QString LocalLapTime(long long Ms)
{
    return QString::fromStdString(LapTimeText(Ms)).replace('.', LocaleInUse().decimalPoint());
}

QString LocalAxisTime(long long Ms)
{
    const QString whole = QString::fromStdString(ClockText(Ms));
    // 26500 gives 500 / 100 = 5; 26000 gives 0, so no decimals.
    const long long tenths = Ms % 1000 / 100;
    return tenths ? whole + LocaleInUse().decimalPoint() + QString::number(tenths) : whole;
}
