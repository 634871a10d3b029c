// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <QByteArray>
#include <QString>
#include "PlayerFiles.h"
#include "StandardError.h"

// The player's switches, in settings.ini (QSettings' INI format) of one folder: read at start-up and written at
// each change, under the lock other copies of the game share. Only a regular file is read, never blocking; a
// file that cannot be read is moved aside and the game goes on with the defaults. Unused, no switch changes a thing.
class TPlayerSettings {
public:
    using TWarning = ::TWarning;

    explicit TPlayerSettings(const QString& Folder, TWarning Warn = WarnOnStandardError);     // empty: kept nowhere
    void Load();
    bool Sound() const { return sound; }       // the beeps and the click; on by default
    void SetSound(bool On);
    bool Ghost() const { return ghost; }       // race against the best lap's ghost; off by default
    void SetGhost(bool On);
    bool Vibration() const { return vibration; }     // a controller's rumble on a contact; on by default
    void SetVibration(bool On);
    // The name the player typed for the laps they export, maybe empty; none until asked. Taken from nowhere else.
    std::optional<QString> PlayerName() const { return playerName; }
    void SetPlayerName(const QString& Name);
    QString Path() const;

    static QString DefaultFolder();     // the player's config folder; empty without a usable home

private:
    void Write(const char* Key, const QString& Value);     // Value as INI text
    // Under the lock: the file's INI text as it is now, its switches taken; a broken file is moved aside (Then follows
    // that in the message). False: a broken file stays in the way.
    bool Current(QByteArray& Ini, const QString& Then, const TFileLock& Lock, bool Locked);
    TPlayerFile file;
    TWarning warn;
    bool sound = true;
    bool ghost = false;
    bool vibration = true;
    std::optional<QString> playerName;
    bool untouchable = false;       // a broken file that could not be moved aside is never written over
    bool warnedUnwritable = false;
    bool warnedLock = false;
};
