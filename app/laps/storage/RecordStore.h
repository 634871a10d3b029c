// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <vector>
#include <QString>
#include "LapRecords.h"
#include "PlayerFiles.h"
#include "StandardError.h"
#include "types.h"

// The player's laps in records.json of one folder: read at start-up, and at each change read again under a
// lock and written whole, so copies of the game running at once keep each other's laps.
// A file it cannot understand is moved aside and never written over.

// Files kept with the laps under the records' lock, such as the best laps' paths: each call holds that lock.
class TKeptWithLaps {
public:
    virtual ~TKeptWithLaps() = default;
    virtual void BeforeWrite(const std::vector<TLap>& Laps) = 0;    // Laps are written next: what they need goes first
    virtual void Tidy(const std::vector<TLap>& Laps) = 0;           // Laps are on disk: what none of them owns goes
};

class TRecordStore {
public:
    using TWarning = ::TWarning;
    static constexpr int Version = 1;
    static constexpr int LockWaitMs = 200;      // the longest a lap's save waits for another copy: the window waits too
    static constexpr int CloseWaitMs = 1000;    // at close, with no window left to wait

    // Folder empty: no usable home; the laps are kept in memory for the run and Trouble says where they would be.
    explicit TRecordStore(const QString& Folder, TWarning Warn = WarnOnStandardError);
    enum TBroken { MoveBrokenAside, LeaveBroken };
    // MoveBrokenAside (the game): under the lock, also removes what killed writes left. LeaveBroken (only looking):
    // nothing is locked, moved, removed or ever written.
    void Load(TBroken Broken = MoveBrokenAside);
    const std::vector<TLap>& Laps() const { return laps; }    // as last written or read, and this run's since
    const TFolded& Folded() const { return folded; }          // the oldest laps, counted only
    void Add(const TLap& Lap);       // kept for this run; one not written is tried again at the next lap and at close
    bool SaveUnsaved();              // at close: false, and said, where this run's laps could not all be written
    bool Forget();                   // every lap on disk now, any copy's; false when that could not be written
    QString Path() const;
    QString Trouble() const;         // why laps are not being kept now, as a clause with the path; empty when they are
    void KeepWith(TKeptWithLaps* Files) { kept = Files; }     // none: the laps are kept alone
    TKeptWithLaps* KeptWith() const { return kept; }

    static QString DefaultFolder();  // the player's data folder; empty without a usable home
private:
    enum TSaved { KeepSaved, ForgetSaved };
    enum TOnBroken { MoveIt, LeaveItForNow, LeaveItForGood };
    bool Save(TSaved Saved, int WaitMs, QString& Error);
    bool SaveOrNote(int WaitMs, const QString& Then);
    bool Read(std::vector<TLap>& Laps, TFolded& Folded, TOnBroken Broken, const QString& Then);  // Then: after a move aside
    void Warn(const QString& Line);                // once for the same line
    void NoteLockPath(const TFileLock& Lock);
    TPlayerFile file;
    TKeptWithLaps* kept = nullptr;
    bool movedAside = false;         // by the last read
    TWarning warn;
    std::vector<TLap> laps;
    TFolded folded{};
    std::vector<TLap> unsaved;       // this run's laps not yet in the file
    bool untouchable = false;        // only looking: a broken file stays as it is and nothing is written
    QString trouble;
    QString lastWarning;
    QString lastError;               // of the last failed save, said once until a save works again
    bool warnedLockPath = false;
};

// A lap's date and time as it is stored, from the platform's local date and time.
QString LapMoment(TDateTime Moment);
