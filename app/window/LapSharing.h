// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <QString>

class QWidget;
class TGhostFiles;
class TPlayerSettings;
class TRecordStore;

// The dialogs the lap files go through: Qt's own, unless a test replaced them. An empty path: cancelled.
struct TLapDialogs {
    std::function<QString(QWidget* Parent, const QString& Suggested)> SavePath;
    std::function<QString(QWidget* Parent)> OpenPath;
    std::function<std::optional<QString>(QWidget* Parent)> AskName;     // none: cancelled
    std::function<void(QWidget* Parent, const QString& Title, const QString& Message)> Warn;     // plain text
};
TLapDialogs& LapDialogs();

// "Export best lap…": BugSize's best lap with its ghost's path, as a lap file where the player chooses. The name
// is asked for once and kept in Settings (without settings, at each export). False when nothing was written.
bool ExportBestLap(QWidget* Parent, const TRecordStore& Records, TGhostFiles* Ghosts, TPlayerSettings* Settings, int BugSize);

// The title of the dialogs of "Race a friend's lap…".
QString RaceFriendTitle();
