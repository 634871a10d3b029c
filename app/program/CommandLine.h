// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <QStringList>
#include <QTextStream>

// Answers the options that need no window, before the toolkit's application object exists (so also where
// there is no display). Returns the exit status once the command line has been answered: 0 for an answering
// option, 2 for an unknown option or a second argument, 1 when no display is named at all. The one argument
// there may be, a friend's lap file to open, goes to LapFile. Returns nothing when the game should start; Qt's own options
// (-platform, -style, -geometry, ...) are left in place for the toolkit.
std::optional<int> AnswerCommandLine(const QStringList& Arguments, QTextStream& Out, QTextStream& Err,
                                     QString* LapFile = nullptr);

// The same on the program's own argv, answering on standard output and standard error.
std::optional<int> AnswerCommandLine(int argc, char** argv, QString* LapFile = nullptr);
