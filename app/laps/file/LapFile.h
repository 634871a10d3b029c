// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>
#include <QByteArray>
#include <QString>
#include "GhostPath.h"
#include "LapRecords.h"

// A best lap with its ghost's path, as one file that players swap: the file's format is in this folder's README.
struct TLapFile {
    TLap Lap;              // its Bug Size, time, distance, penalty and date
    QString Player;        // the name its player typed, plain text; may be empty
    TGhostPath Path;       // in the design's pixels, not empty
};

inline constexpr const char* LapFileSuffix = "tarnwick-lap";              // the file name's extension
inline constexpr const char* LapFileMimeType = "application/x-tarnwick-lap";

class TLapFiles {
public:
    static constexpr int Version = 1;
    static constexpr int MostNameLength = 40;               // characters of a player's name
    static constexpr int DesignWidth = 1468, DesignHeight = 784;    // px: the design's client area, where places lie
    static constexpr long long MostTimeMs = 24LL * 3600 * 1000;     // a lap of a day is no race
    static constexpr int MostDistance = 10000000;           // px
    // The longest file the exporter writes: every place of a ten-minute path with the longest numbers, a name of
    // the widest characters and the fields, about 2.4 MB; read files may be at most this, with margin.
    static constexpr qint64 MostBytes = 4 << 20;

    static QByteArray Bytes(const TLapFile& Lap);      // the file's contents, compact JSON
    // The lap a file's contents hold, or none with Why, a translated clause saying what is wrong.
    static std::optional<TLapFile> Parse(const QByteArray& Data, QString& Why);
    // Reads a file given by a player: only a regular file of at most MostBytes, never blocking. None with Message,
    // one translated sentence naming the file and what is wrong with it.
    static std::optional<TLapFile> Read(const QString& Path, QString& Message);
    // Writes Lap to Path whole (atomically); false with Message, a translated sentence naming the file.
    static bool Write(const QString& Path, const TLapFile& Lap, QString& Message);

    // A name as it may be shown: control and direction-override characters removed, surrounding blanks trimmed.
    static QString ShownName(const QString& Name);
    // A file name for Lap, without a folder: "Tarnwick <Bug Size> <time>.tarnwick-lap".
    static QString SuggestedFileName(const TLap& Lap);
};
