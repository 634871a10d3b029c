// SPDX-License-Identifier: MIT
#pragma once
#include <sys/types.h>
#include <QByteArray>
#include <QString>

// The player's own files (records, settings, saved paths), handled so that no odd file in their folder can make the
// game hang or lose what it writes:
//  - ReadRegularFile reads a file only when it is a regular file no larger than a limit; a FIFO, socket, device or
//    folder is refused without being opened for reading, a larger file without being read.
//  - WriteFileAtomically replaces a file whole: a failure or a kill part-way leaves the previous file as it was;
//    the folder is synced after the rename.
//  - MoveAside keeps a file that cannot be used under a new name beside it, never replacing anything.
//  - TFileLock guards a read-and-rewrite shared with other copies of the game: it never blocks beyond its wait.
//  - RemoveLeftoverTemporaries removes what killed writes left, while the lock is held.
// Every Why is a clause that follows the file's path in a message: "is a FIFO (named pipe), not a regular file".
// Usage: lock; read; change; write; unlock. A file refused by the read is moved aside under the lock, with the
// identity the read saw, so that a file another copy has written since is never moved.

// Which file a path named when it was looked at: a file replaced or moved since has another identity (its inode
// number may be reused at once, its change time then differs).
struct TFileId {
    dev_t Device = 0;
    ino_t Inode = 0;
    time_t Changed = 0;
    long ChangedNs = 0;
    bool Known = false;
    bool operator==(const TFileId&) const = default;
};

struct TReadFile {
    enum TStatus { Missing, Read, Refused, Failed };    // Refused: not a regular file, or too large: keep it aside
    TStatus Status = Missing;
    QByteArray Data;
    QString Why;
    TFileId Id;                  // of the path itself, also of a symbolic link
};
TReadFile ReadRegularFile(const QString& Path, qint64 Limit);     // Limit in bytes

// Through a symbolic link to a regular file, the file it leads to is replaced and the link kept.
bool WriteFileAtomically(const QString& Path, const QByteArray& Data, QString& Why);

enum class TAside { Moved, AlreadyGone, Failed };     // AlreadyGone: another copy moved it (or replaced it) first
// Renames Path to Stem, or Stem-2, Stem-3, ... whichever is free at that moment; Seen: the identity to move, if known.
TAside MoveAside(const QString& Path, const TFileId& Seen, const QString& Stem, QString& Aside, QString& Why);
// The stem a file that cannot be used is kept under: Path + ".unreadable-" and the local date and time.
QString AsideStem(const QString& Path);

// Where WriteFileAtomically writes before its rename, six letters or digits after this: a hidden name beside
// Path that no player would choose (".records.json.being-written-"), so that a clean-up takes nothing of theirs.
QString TemporaryStem(const QString& Path);
// Removes the temporary files a killed WriteFileAtomically left beside Path, and only those; the count.
int RemoveLeftoverTemporaries(const QString& Path);

// An exclusive lock on a lock file beside the data, shared with every copy of the game (and with QLockFile):
// released by the system when a holder dies, so no lock is ever stale. Where the lock path is not a regular file
// (a folder, a FIFO, a symbolic link) or cannot be opened, the data folder itself is locked instead.
class TFileLock {
public:
    TFileLock(const QString& LockPath, const QString& Folder);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;
    enum TResult { Locked, Busy, Failed };
    TResult Lock(int WaitMs);     // polls; blocks at most about WaitMs milliseconds
    void Unlock();
    QString LockPathTrouble() const { return lockTrouble; }    // what the lock path is where it is no regular file
    QString Why() const { return why; }                       // why Lock failed
private:
    bool Open();
    QString lockPath;
    QString folder;
    int fd = -1;
    bool onFolder = false;
    bool wrote = false;           // our own record in the lock file: removed with it at Unlock
    QString lockTrouble;
    QString why;
};

// Makes a folder and any missing above it; Why: "the folder … cannot be made (the file system is read-only)".
bool MakeFolders(const QString& Folder, QString& Why);

// Whether a file could be made in Folder (or, where it does not exist yet, in the nearest folder above it), asked
// of the system without writing anything; Why as FileErrorText.
bool FolderWritable(const QString& Folder, QString& Why);

// A clause for an error number: "no space is left on the file system".
QString FileErrorText(int Errno);

// A base folder of the XDG rules (XDG_DATA_HOME, else ~/.local/share; XDG_CONFIG_HOME, else ~/.config): a relative
// value is ignored, as the rules say. Empty where there is no usable home; Why then says so.
enum class TXdgFolder { Data, Config };
QString XdgBaseFolder(TXdgFolder Which, QString& Why);
