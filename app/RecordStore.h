#pragma once
#include <functional>
#include <vector>
#include <QString>
#include "LapRecords.h"
#include "types.h"

// The player's laps in records.json of one folder: read at start-up, and at each change read again under a
// lock and written whole, so copies of the game running at once keep each other's laps.
// A file it cannot understand is moved aside and never written over.
class TRecordStore {
public:
    using TWarning = std::function<void(const QString& Line)>;     // one line, no newline
    static constexpr int Version = 1;

    explicit TRecordStore(const QString& Folder, TWarning Warn = WarnOnStandardError);
    enum TBroken { MoveBrokenAside, LeaveBroken };
    void Load(TBroken Broken = MoveBrokenAside);
    const std::vector<TLap>& Laps() const { return laps; }    // as last written or read, and this run's since
    const TFolded& Folded() const { return folded; }          // the oldest laps, counted only
    void Add(const TLap& Lap);       // kept for this run even when it cannot be written
    bool Forget();                   // every lap on disk now, any copy's; false when that could not be written
    QString Path() const;

    static QString DefaultFolder();  // the data folder of the application's name
    static void WarnOnStandardError(const QString& Line);
private:
    enum TSaved { KeepSaved, ForgetSaved };
    bool Save(TSaved Saved, QString& Error);
    void Read(std::vector<TLap>& Laps, TFolded& Folded, TBroken Broken, const QString& Then);     // Then: what follows a move aside
    void SetBroken(const QString& Why, TBroken Broken, const QString& Then);
    QString folder;
    TWarning warn;
    std::vector<TLap> laps;
    TFolded folded{};
    std::vector<TLap> unsaved;       // this run's laps not yet in the file
    bool untouchable = false;        // a file that could not be moved aside stays as it is
    bool warnedUnwritable = false;
};

// A lap's date and time as it is stored, from the platform's local date and time.
QString LapMoment(TDateTime Moment);
