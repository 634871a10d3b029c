#pragma once
#include <QByteArray>
#include <QString>

// What a path holds, learnt without blocking: a FIFO, a device or a folder is never read.
enum class TFileKind { Absent, Regular, NotRegular, Unopenable, TooLarge };

// Reads a regular file of at most MaxBytes into Data through a non-blocking open (symbolic links followed);
// Why says what else the path holds.
TFileKind ReadRegularFile(const QString& Path, qint64 MaxBytes, QByteArray& Data, QString& Why);
// Absent or a regular file, asked without opening it (a lock file that is about to be taken).
bool AbsentOrRegular(const QString& Path);
// Renames Path to Path.unreadable-<local date and time>, numbered past earlier ones; the new name, empty on failure.
QString MoveAside(const QString& Path);
