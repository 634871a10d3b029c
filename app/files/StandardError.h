// SPDX-License-Identifier: MIT
#pragma once
#include <cstdio>
#include <QString>
#include "AppInfo.h"

// A line about the player's files on standard error, after the program's name: the default of every store's warning.
inline void WarnOnStandardError(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", AppName, Line.toLocal8Bit().constData());
    std::fflush(stderr);
}
