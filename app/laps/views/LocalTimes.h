// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

// A lap's time as the language in use writes it: "00:26.001" in English, "00:26,001" where the decimal sign is a comma.
QString LocalLapTime(long long Ms);
// A time on the chart's axis, a whole or a half second: "00:26", "00:26.5".
QString LocalAxisTime(long long Ms);
