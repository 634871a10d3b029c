// SPDX-License-Identifier: MIT
#include "PadScript.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include "safefile.h"

namespace {
// Turns a script's text into a list of steps, or into a reason for refusing it. ReadPadScript
// loads the file and hands its bytes to ParsePadScript, which passes ParseLine one cleaned line at
// a time; the first line not understood discards the whole script. Arrived is for later, when the
// steps are carried out, and looks in the Folder that ReadPadScript sets.
const QStringList ButtonNames = {"a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
                                 "leftshoulder", "rightshoulder", "up", "down", "left", "right"};
const QStringList AxisNames = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
const QRegularExpression AwaitedName("^[A-Za-z0-9_-]{1,32}$");

bool ParseLine(const QStringList& Words, TPadStep& Step)
{
    const QString& verb = Words[0];
    bool ok = true;
    if (verb == "wait" && Words.size() == 2) {
        Step = {TPadStep::Wait, Words[1].toInt(&ok)};
        // A failed toInt gives 0, which is in range: without ok, "wait x" would pass as a wait of
        // 0 ms.
        return ok && Step.Ms >= 0 && Step.Ms <= MaxWaitMs;
    }
    if ((verb == "race" || verb == "active" || verb == "detach") && Words.size() == 1) {
        Step = {verb == "race" ? TPadStep::Race : verb == "active" ? TPadStep::Active : TPadStep::Detach};
        return true;
    }
    if (verb == "await" && Words.size() == 2 && AwaitedName.match(Words[1]).hasMatch()) {
        Step = {TPadStep::Await};
        Step.Name = Words[1];
        return true;
    }
    if ((verb == "press" || verb == "release") && Words.size() == 2 && ButtonNames.contains(Words[1])) {
        Step = {verb == "press" ? TPadStep::Press : TPadStep::Release};
        // The index is cast straight to the enum, so ButtonNames must keep TPadButton's order:
        // "start" is at 6, as Start is.
        Step.Button = static_cast<TPadButton>(ButtonNames.indexOf(Words[1]));
        return true;
    }
    if (verb == "axis" && Words.size() == 3 && AxisNames.contains(Words[1])) {
        Step = {TPadStep::SetAxis};
        Step.Axis = static_cast<TPadAxis>(AxisNames.indexOf(Words[1]));
        Step.Value = Words[2].toDouble(&ok);
        // "nan" converts with ok true, but both comparisons are false for it, so it is refused
        // too.
        return ok && Step.Value >= -1 && Step.Value <= 1;
    }
    return false;
}
}

TPadScript ParsePadScript(const QByteArray& Text)
{
    TPadScript script;
    const QList<QByteArray> lines = Text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        // The comment goes first, then the blanks: "wait  50 # go" becomes "wait 50", and a line
        // with only a comment ends up empty. ParseLine relies on this for single spaces and a
        // first word.
        const QString line = QString::fromUtf8(lines[n]).section('#', 0, 0).simplified();
        if (line.isEmpty())
            continue;
        TPadStep step{TPadStep::Wait};
        if (!ParseLine(line.split(' '), step)) {
            // A refused script keeps no steps, so its beginning cannot be played by mistake.
            script.Steps.clear();
            script.Why = QString("has a step it does not know at line %1").arg(n + 1);
            return script;
        }
        script.Steps.push_back(step);
    }
    return script;
}

TPadScript ReadPadScript(const QString& Path)
{
    const TReadFile file = ReadRegularFile(Path, MaxScriptBytes);
    if (file.Status != TReadFile::Read) {
        TPadScript refused;
        refused.Why = file.Status == TReadFile::Missing ? QString("does not exist") : file.Why;
        return refused;
    }
    TPadScript script = ParsePadScript(file.Data);
    script.Folder = QFileInfo(Path).absolutePath();
    return script;
}

bool Arrived(const TPadScript& Script, const TPadStep& Step)
{
    return Step.Kind != TPadStep::Await || QFileInfo::exists(QDir(Script.Folder).filePath(Step.Name));
}
