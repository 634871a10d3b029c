#pragma once
#include <functional>
#include <vector>
#include <QString>
#include "LapRecords.h"
#include "types.h"

// The player's laps in records.json of one folder: read once at start-up, written whole after each change.
// A file it cannot understand is moved aside and never written over.
class TRecordStore {
public:
    using TWarning = std::function<void(const QString& Line)>;     // one line, no newline
    static constexpr int Version = 1;

    explicit TRecordStore(const QString& Folder, TWarning Warn = WarnOnStandardError);
    enum TBroken { MoveBrokenAside, LeaveBroken };
    void Load(TBroken Broken = MoveBrokenAside);
    const std::vector<TLap>& Laps() const { return laps; }
    void Add(const TLap& Lap);       // kept for this run even when it cannot be written
    bool Forget();                   // false when the emptied list could not be written
    QString Path() const;

    static QString DefaultFolder();  // the data folder of the application's name
    static void WarnOnStandardError(const QString& Line);
private:
    bool Save(QString& Error);
    void SetBroken(const QString& Why, TBroken Broken);
    QString folder;
    TWarning warn;
    std::vector<TLap> laps;
    bool untouchable = false;        // a file that could not be moved aside stays as it is
    bool warnedUnwritable = false;
};

// A lap's date and time as it is stored, from the platform's local date and time.
QString LapMoment(TDateTime Moment);
