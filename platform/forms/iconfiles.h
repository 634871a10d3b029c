// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>
#include <QStringList>

// An icon of PNG files, one size each. A file is decoded when a size of it is asked for and not kept:
// the window's icon is read once, to hand it to the display, and its eight decoded sizes would stay
// in memory for nothing.
QIcon IconFromFiles(const QStringList& Files);
