// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QString>
#include "Gamepads.h"

// What a scripted virtual controller does, one step a line: "wait MS", "active" (until the game's window is
// active), "race" (until a race runs), "await NAME" (until a file NAME is there beside the script: the test's go),
// "press BUTTON", "release BUTTON", "axis AXIS VALUE" (-1..1), "detach"; "#" begins a comment. Names as in
// TPadButton and TPadAxis, in lower case ("a", "start", "up", "leftx"); an awaited NAME is 1 to 32 letters, digits,
// "-" or "_", so that it never leaves the script's folder.
struct TPadStep {
    enum TKind { Wait, Active, Race, Await, Press, Release, SetAxis, Detach };
    TKind Kind;
    int Ms = 0;
    TPadButton Button = TPadButton::Other;
    TPadAxis Axis = TPadAxis::LeftX;
    double Value = 0;
    QString Name;     // the awaited file's
};

struct TPadScript {
    std::vector<TPadStep> Steps;
    QString Why;        // empty when the script was read; else why it was refused, after its path
    QString Folder;     // the script's, where awaited files appear
};

// The script file, read whole or refused: only a regular file of at most MaxScriptBytes, every line understood.
TPadScript ReadPadScript(const QString& Path);
TPadScript ParsePadScript(const QByteArray& Text);
// Whether an "await" step may go on: its file is there (only looked for, never read); any other step: true.
bool Arrived(const TPadScript& Script, const TPadStep& Step);

inline constexpr qint64 MaxScriptBytes = 16 * 1024;
inline constexpr int MaxWaitMs = 60000;
