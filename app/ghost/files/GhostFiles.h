// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <utility>
#include <vector>
#include <QString>
#include "GhostPath.h"
#include "LapRecords.h"
#include "PlayerFiles.h"
#include "RecordStore.h"

// The path of each Bug Size's best lap beside the records, in the design's pixels, in a file named after its lap
// (ghost-Easy-2026-12-22T16-30-00-19000ms-1370px.json), so that writing a new best's path never touches the
// previous best's. Paths are written and removed under the records' lock: a new best's path before the records
// that name it, the paths no best lap owns after them and at start. So no kill leaves a best lap without its
// path, and a path without its lap lasts only until the next start. ghost-<Bug Size>.json, of the game before,
// is still read for its lap. Only regular files are read, never blocking and at most a bound's bytes; a file
// that cannot be understood is moved aside, and the game races without a ghost. Without a folder nothing is
// read or kept.
class TGhostFiles : public TKeptWithLaps {
public:
    using TWarning = ::TWarning;
    static constexpr int Version = 1;
    static constexpr qint64 MostBytes = 16 << 20;     // ten minutes of places with room to spare

    explicit TGhostFiles(const QString& Folder, TWarning Warn);    // Folder empty: no usable home
    QString Path(const TLap& Lap) const;     // where Lap's path is kept
    QString Path(int BugSize) const;         // the one path of a Bug Size the game before kept
    // The path kept for Lap; none when it is another lap's, absent or broken.
    std::optional<TGhostPath> Load(const TLap& Lap);
    bool Save(const TLap& Lap, const TGhostPath& DesignPath);    // at once; false when it could not be written
    // Kept with the records: written just before the records that hold Lap as its Bug Size's best.
    void Offer(const TLap& Lap, const TGhostPath& DesignPath);
    void Forget();                          // every path, of every Bug Size
    void BeforeWrite(const std::vector<TLap>& Laps) override;
    void Tidy(const std::vector<TLap>& Laps) override;
private:
    TPlayerFile File(int BugSize) const;
    TPlayerFile File(const TLap& Lap) const;
    std::optional<TGhostPath> Load(const TPlayerFile& File, const TLap& Lap);
    QString folder;
    TWarning warn;
    std::vector<std::pair<TLap, TGhostPath>> offered;
};
