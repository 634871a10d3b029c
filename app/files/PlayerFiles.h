// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include "safefile.h"

// The one way the player's files are found, read, kept aside, written and locked: the records, the ghost paths
// and the settings all go through here, and without a usable home none of them touches anything outside memory.

// A line about the player's files, no newline.
using TWarning = std::function<void(const QString& Line)>;

// A JSON text read whole or refused: null, with Why, where it is no JSON or an object repeats a key (which JSON
// parsers read differently: one would see the first list of laps, another the last).
QJsonDocument ReadJson(const QByteArray& Data, QString& Why);

// Where the player's files live, decided once for all three stores: the XDG data folder (records, ghost paths)
// and config folder (settings), each under the program's name; both empty without a usable home.
struct TPlayerFolders {
    QString Data;
    QString Config;
    QString Why;     // why there are none: "HOME is not set"
    static TPlayerFolders OfHome();
};

// One of the player's files, by name in its folder; with no folder it is kept nowhere and every call does nothing.
class TPlayerFile {
public:
    TPlayerFile(const QString& Folder, const QString& Name, const QString& What);    // What: "the best laps file"
    bool Kept() const { return !folder.isEmpty(); }
    const QString& Folder() const { return folder; }
    QString Path() const;
    QString LockPath() const { return Path() + ".lock"; }
    QString Named(const QString& Why) const;    // "<what> <path> <why>", a clause of a message in the player's language
    bool Present() const;                    // anything by its name, a dangling link too
    TReadFile Read(qint64 Limit) const;      // Missing where it is kept nowhere
    // A file that cannot be used is moved aside and said once: "<what> <path> <why>; it was kept as <aside> and
    // <then>". Failed: Trouble is "<what> <path> <why> and cannot be moved aside (<reason>); it is left as it is".
    TAside MoveAside(const TFileId& Seen, const QString& Why, const QString& Then, const TWarning& Warn,
                     QString& Trouble) const;
    // "… and cannot be moved aside (<reason>); it is left as it is": the one form of a file that stays in the way.
    QString LeftInTheWay(const QString& Why, const QString& Reason) const;
    bool MakeFolder(QString& Why) const;     // Why: "the folder … cannot be made (…)"
    bool Writable(QString& Why) const;       // whether it could be written, asked without writing
    bool Write(const QByteArray& Data, QString& Why) const;    // whole or not at all; Why follows the path
    bool Remove() const;                     // a regular file only; true when none is left
    int RemoveLeftovers() const;             // what killed writes left beside it; only while holding its lock
private:
    QString folder;
    QString name;
    QString what;
};
