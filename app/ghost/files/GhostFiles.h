#pragma once
#include <optional>
#include <QString>
#include "GhostPath.h"
#include "LapRecords.h"
#include "PlayerFiles.h"

// The path of each Bug Size's best lap, in ghost-<Bug Size>.json beside the records, in the design's pixels.
// Only regular files are read, never blocking and at most a bound's bytes; a file that cannot be understood is
// moved aside, and the game races without a ghost. Writes are atomic. Without a folder nothing is read or kept.
class TGhostFiles {
public:
    using TWarning = ::TWarning;
    static constexpr int Version = 1;
    static constexpr qint64 MostBytes = 16 << 20;     // ten minutes of places with room to spare

    explicit TGhostFiles(const QString& Folder, TWarning Warn);    // Folder empty: no usable home
    QString Path(int BugSize) const;
    // The path kept for Lap's Bug Size if it is Lap's; none when it is another lap's, absent or broken.
    std::optional<TGhostPath> Load(const TLap& Lap);
    bool Save(const TLap& Lap, const TGhostPath& DesignPath);    // false when it could not be written
    void Forget();                                               // every Bug Size's
private:
    TPlayerFile File(int BugSize) const;
    QString folder;
    TWarning warn;
};
