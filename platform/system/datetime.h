// SPDX-License-Identifier: MIT
#pragma once
#include <QDateTime>
#include "types.h"

// Days since 30 December 1899; the time of day is the fraction. Below both the clock service and sysutils.
constexpr double SecsPerDay = 86400.0;
constexpr double MSecsPerDay = 86400000.0;

inline TDateTime DateTimeToTDateTime(const QDateTime& Value)
{
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(Value.date())) + Value.time().msecsSinceStartOfDay() / MSecsPerDay;
}
