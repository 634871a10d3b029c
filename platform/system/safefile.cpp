// SPDX-License-Identifier: MIT
#include "safefile.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {
// Reads files up to a size limit, replaces them through a temporary and a rename, moves them aside
// without overwriting, and keeps a lock between processes. ReadRegularFile reports the identity of
// what it saw, and MoveAside compares it, so that a file replaced in the meantime stays where it
// is. Writing and cleaning up agree on the temporary's name through TemporaryStem. TFileLock locks
// a file of its own or, where that path is unusable, a folder, and holds the descriptor from Lock
// to Unlock.
QByteArray Native(const QString& Path)
{
    return QFile::encodeName(Path);
}

// The change time is included because an inode number can be reused after a file is deleted, and
// because writing to a file in place changes it too. The final true marks the id as known.
TFileId IdOf(const struct stat& S)
{
    return {S.st_dev, S.st_ino, S.st_ctim.tv_sec, S.st_ctim.tv_nsec, true};
}

QString KindText(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return "is a folder, not a file";
    if (S_ISFIFO(Mode))
        return "is a FIFO (named pipe), not a regular file";
    if (S_ISSOCK(Mode))
        return "is a socket, not a regular file";
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return "is a device, not a regular file";
    if (S_ISLNK(Mode))
        return "is a symbolic link, not a regular file";
    return "is not a regular file";
}

class Fd {
public:
    explicit Fd(int F) : fd(F) {}
    ~Fd() { Close(); }
    int Get() const { return fd; }
    int Close()
    {
        const int result = fd >= 0 ? ::close(fd) : 0;
        fd = -1;
        return result;
    }
private:
    int fd;
};

mode_t NewFileMode()
{
    static const mode_t mode = [] {
        // umask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // 0644, one of 077 gives 0600.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

// Loops because write may take less than it is given. Empty data succeeds without a write; on
// false, errno holds the reason.
bool WriteAll(int F, const QByteArray& Data)
{
    const char* p = Data.constData();
    qint64 left = Data.size();
    while (left > 0) {
        const ssize_t n = ::write(F, p, size_t(std::min<qint64>(left, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool SixLettersOrDigits(const QString& Text)
{
    if (Text.size() != 6)
        return false;
    for (const QChar c : Text)
        if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}
}

QString FileErrorText(int Errno)
{
    switch (Errno) {
    case ENOSPC: return "no space is left on the file system";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission is denied";
    case EFBIG: return "the file size limit is reached";
    case ENOENT: return "it does not exist";
    case ENOTDIR: return "a part of its path is not a folder";
    case ELOOP: return "it is a symbolic link";
    case EIO: return "the device reports an input or output error";
    default: return QString::fromLocal8Bit(std::strerror(Errno));
    }
}

// Looks at the path, opens it and looks again at the descriptor, as the file can change in
// between. A missing path returns the default result. Refused stands for a link that cannot be
// followed, a wrong kind or too large a size, Failed for an error in looking, opening or reading.
TReadFile ReadRegularFile(const QString& Path, qint64 Limit)
{
    TReadFile file;
    const QByteArray path = Native(Path);
    struct stat link {}, target {};
    if (::lstat(path.constData(), &link) != 0) {
        if (errno == ENOENT)
            return file;
        file.Status = TReadFile::Failed;
        file.Why = "cannot be looked at (" + FileErrorText(errno) + ")";
        return file;
    }
    // Taken from lstat, as in MoveAside: for a symbolic link both describe the link and not its
    // target.
    file.Id = IdOf(link);
    if (::stat(path.constData(), &target) != 0) {
        file.Status = TReadFile::Refused;
        file.Why = errno == ENOENT ? "is a symbolic link that leads nowhere" : "cannot be looked at (" + FileErrorText(errno) + ")";
        return file;
    }
    file.Status = TReadFile::Refused;
    if (!S_ISREG(target.st_mode)) {
        file.Why = KindText(target.st_mode);
        return file;
    }
    auto tooLarge = [&](qint64 Size) {
        file.Why = QString("is larger than %1 bytes (%2 bytes), far beyond any file the game writes").arg(Limit).arg(Size);
    };
    if (target.st_size > Limit) {
        tooLarge(target.st_size);
        return file;
    }
    // Replaced by a FIFO since it was looked at, the open still returns at once and the check below refuses it.
    Fd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0) {
        file.Status = TReadFile::Failed;
        file.Why = "cannot be read (" + FileErrorText(errno) + ")";
        return file;
    }
    if (!S_ISREG(opened.st_mode)) {
        file.Why = KindText(opened.st_mode);
        return file;
    }
    // One byte more than the expected size: a file of 100 bytes fills 100 of 101, and the next
    // read reports the end without a resize.
    QByteArray data(qsizetype(std::min<qint64>(opened.st_size, Limit) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > Limit) {
                tooLarge(got);
                return file;
            }
            // A file that grew, or that reports size 0, goes on in a larger buffer: 1 byte, then
            // 4098, then 12292. Growth stops at Limit + 1, and that one extra byte is what shows
            // the file to be too large.
            data.resize(qsizetype(std::min<qint64>(Limit + 1, got * 2 + 4096)));
        }
        const ssize_t n = ::read(fd.Get(), data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.Status = TReadFile::Failed;
            file.Why = "cannot be read (" + FileErrorText(errno) + ")";
            return file;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > Limit) {
        tooLarge(got);
        return file;
    }
    data.truncate(qsizetype(got));
    file.Status = TReadFile::Read;
    file.Data = std::move(data);
    return file;
}

// Writes a temporary beside the target, flushes it and renames it over the target, so that a
// reader opens either the old content or the new. The order matters: renamed before the fsync, the
// file could be empty after a power cut. A failure before the rename takes effect leaves the
// target as it was.
bool WriteFileAtomically(const QString& Path, const QByteArray& Data, QString& Why)
{
    QByteArray target = Native(Path);
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    struct stat link {};
    // A rename would replace the link itself, so a link to a regular file is resolved and its
    // target replaced.
    if (exists && ::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(target.constData(), resolved))
            target = resolved;
    }
    QByteArray temporary = Native(TemporaryStem(QFile::decodeName(target))) + "XXXXXX";
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        Why = "cannot be written (" + FileErrorText(errno) + ")";
        return false;
    }
    auto fail = [&](int Error) {
        fd.Close();
        ::unlink(temporary.constData());
        Why = "cannot be written (" + FileErrorText(Error) + ")";
        return false;
    };
    // mkostemp creates the file with mode 0600, so the replaced file's permissions are carried
    // over, or a new file gets those the umask allows.
    if (::fchmod(fd.Get(), exists ? existing.st_mode & 07777 : NewFileMode()) != 0)
        return fail(errno);
    if (!WriteAll(fd.Get(), Data) || ::fsync(fd.Get()) != 0)
        return fail(errno);
    // Some file systems report a write error only at close, so this has to come before the rename.
    if (fd.Close() != 0)
        return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    // The rename reaches the disk only with its folder: a power cut right after it could lose the new file.
    const QByteArray folder = Native(QFileInfo(QFile::decodeName(target)).path());
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    return true;
}

QString AsideStem(const QString& Path)
{
    return Path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyy-MM-ddTHH-mm-ss");
}

// Renames Path to Stem, or to Stem-2, Stem-3 and so on up to Stem-999 where names are taken.
// AlreadyGone covers both a vanished path and one that now holds another file than Seen. Aside
// receives each name as it is tried, so it counts only with Moved.
TAside MoveAside(const QString& Path, const TFileId& Seen, const QString& Stem, QString& Aside, QString& Why)
{
    const QByteArray path = Native(Path);
    struct stat now {};
    if (::lstat(path.constData(), &now) != 0)
        return errno == ENOENT ? TAside::AlreadyGone : (Why = FileErrorText(errno), TAside::Failed);
    if (Seen.Known && !(IdOf(now) == Seen))
        return TAside::AlreadyGone;
    for (int n = 1; n < 1000; ++n) {
        Aside = n == 1 ? Stem : Stem + "-" + QString::number(n);
        const QByteArray aside = Native(Aside);
        if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0)
            return TAside::Moved;
        if (errno == EEXIST)
            continue;
        if (errno == ENOENT)
            return TAside::AlreadyGone;
        // These three can mean that the flag is not supported here, and lead on to link and
        // unlink; other errors are final.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            Why = FileErrorText(errno);
            return TAside::Failed;
        }
        // A file system without a rename that refuses to replace: a new link fails where the name is taken.
        if (::link(path.constData(), aside.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            if (errno == ENOENT)
                return TAside::AlreadyGone;
            Why = FileErrorText(errno);
            return TAside::Failed;
        }
        if (::unlink(path.constData()) != 0) {
            // Saved because the undo may overwrite errno. The new name has to go again, or the
            // file would stay under both.
            const int error = errno;
            ::unlink(aside.constData());
            if (error == ENOENT)
                return TAside::AlreadyGone;
            Why = FileErrorText(error);
            return TAside::Failed;
        }
        return TAside::Moved;
    }
    Why = "every name beside it is taken";
    return TAside::Failed;
}

// For "/s/game.sav" this gives "/s/.game.sav.being-written-", to which mkostemp adds six
// characters. Staying in the same folder matters, as rename cannot cross file systems.
QString TemporaryStem(const QString& Path)
{
    const QFileInfo info(Path);
    return info.path() + "/." + info.fileName() + ".being-written-";
}

// A temporary that another process is still writing matches as well, so this must not run while
// someone writes Path.
int RemoveLeftoverTemporaries(const QString& Path)
{
    const QFileInfo info(Path);
    const QString prefix = QFileInfo(TemporaryStem(Path)).fileName();
    int removed = 0;
    // Hidden is needed because the names begin with a dot. The pattern takes any six characters,
    // so the ending is checked again below.
    for (const QFileInfo& entry : QDir(info.path()).entryInfoList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat s {};
        const QByteArray name = Native(entry.filePath());
        if (SixLettersOrDigits(entry.fileName().mid(prefix.size())) && ::lstat(name.constData(), &s) == 0
            && S_ISREG(s.st_mode) && ::unlink(name.constData()) == 0)
            ++removed;
    }
    return removed;
}

bool MakeFolders(const QString& Folder, QString& Why)
{
    const QString clean = QDir::cleanPath(Folder);
    // For "/a/b/c" the parts are "/a", "/a/b" and "/a/b/c". The search starts at 1 to skip the
    // root's slash, and a slash of -1 marks the last round, which takes the whole path.
    for (qsizetype slash = clean.indexOf('/', 1);; slash = clean.indexOf('/', slash + 1)) {
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray path = Native(part);
        struct stat s {};
        QString why;
        if (::stat(path.constData(), &s) == 0) {
            if (!S_ISDIR(s.st_mode))
                why = part + (S_ISREG(s.st_mode) ? " is a file, not a folder" : " " + KindText(s.st_mode));
        } else if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST) {
            why = FileErrorText(errno);
        }
        if (!why.isEmpty()) {
            Why = "the folder " + Folder + " cannot be made (" + why + ")";
            return false;
        }
        if (slash < 0)
            return true;
    }
}

bool FolderWritable(const QString& Folder, QString& Why)
{
    QString folder = QDir::cleanPath(Folder);
    struct stat s {};
    // A folder that does not exist yet is judged by the nearest parent that does: with only "/a"
    // present, "/a/b/c" asks about "/a". Making entries there takes both write and search
    // permission.
    while (::stat(Native(folder).constData(), &s) != 0 && errno == ENOENT && folder.count('/') > 1)
        folder = folder.left(folder.lastIndexOf('/'));
    if (::access(Native(folder).constData(), W_OK | X_OK) == 0)
        return true;
    Why = FileErrorText(errno);
    return false;
}

TFileLock::TFileLock(const QString& LockPath, const QString& Folder) : lockPath(LockPath), folder(Folder) {}

TFileLock::~TFileLock()
{
    Unlock();
}

// Opens the lock file or else the folder, and returns false only if neither opens. lockTrouble can
// be set although the folder then opens; why is set only on failure.
bool TFileLock::Open()
{
    const QByteArray path = Native(lockPath);
    struct stat s {};
    onFolder = false;
    if (::lstat(path.constData(), &s) == 0 && !S_ISREG(s.st_mode)) {
        lockTrouble = "the lock " + lockPath + " " + KindText(s.st_mode);
    } else {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        // flock works on a read-only descriptor too, so a lock file that cannot be written still
        // serves; only the record is left out.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 && ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode)) {
            lockTrouble.clear();
            return true;
        }
        // An odd lock path is said as what it is; one that cannot be made (a read-only or full disk) leaves the
        // saying to the write, which fails for the same reason.
        const int error = errno;
        if (fd >= 0)
            lockTrouble = "the lock " + lockPath + " " + KindText(s.st_mode);
        else if (error == ELOOP || error == EISDIR)
            lockTrouble = "the lock " + lockPath + " " + (error == ELOOP ? "is a symbolic link, not a regular file" : "is a folder, not a file");
        else
            lockTrouble.clear();
        if (fd >= 0)
            ::close(fd);
    }
    // The folder is locked by every copy that finds the lock path unusable, as they all do.
    onFolder = true;
    fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "the folder " + folder + " cannot be locked (" + FileErrorText(errno) + ")";
        return false;
    }
    return true;
}

// Tries about every 5 ms without blocking, because flock has no timeout of its own. The first try
// comes before the deadline is checked, so a WaitMs of 0 still makes one. A lock this object
// already holds is let go first, and on Failed or Busy why holds the reason.
TFileLock::TResult TFileLock::Lock(int WaitMs)
{
    Unlock();
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        if (fd < 0 && !Open())
            return Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {}, named {};
            // A holder that removed the file as it let go leaves this one locked in vain: open the new one.
            if (onFolder || (::fstat(fd, &held) == 0 && ::stat(Native(lockPath).constData(), &named) == 0
                             && held.st_dev == named.st_dev && held.st_ino == named.st_ino))
                break;
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = "the lock " + (onFolder ? folder : lockPath) + " cannot be taken (" + FileErrorText(errno) + ")";
            ::close(fd);
            fd = -1;
            return Failed;
        }
        if (deadline.hasExpired()) {
            why = "another copy of the game holds " + (onFolder ? folder : lockPath);
            ::close(fd);
            fd = -1;
            return Busy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The record QLockFile keeps, so that it sees who holds the lock; removed as the lock is let go, as it does.
    const int access = onFolder ? -1 : ::fcntl(fd, F_GETFL) & O_ACCMODE;
    if (access == O_RDWR && ::ftruncate(fd, 0) == 0) {
        const QByteArray record = QByteArray::number(qint64(::getpid())) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, record.constData(), size_t(record.size()), 0);
    }
    // Tells Unlock whether to remove the file; a folder or a lock file opened read-only stays.
    wrote = access == O_RDWR;
    return Locked;
}

void TFileLock::Unlock()
{
    if (fd < 0)
        return;
    // Removed while the lock is still held. After the close another process could lock this same
    // file; the unlink would then take the name from it, and a third could create and lock a new
    // one.
    if (wrote)
        ::unlink(Native(lockPath).constData());
    wrote = false;
    ::close(fd);
    fd = -1;
}

QString XdgBaseFolder(TXdgFolder Which, QString& Why)
{
    const char* variable = Which == TXdgFolder::Data ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME";
    const QString value = qEnvironmentVariable(variable);
    // A relative value counts as unset, as the XDG base directory rules ask, and the default below
    // HOME is used.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
        Why = home.isEmpty() ? "HOME is not set" : "HOME is not an absolute path (" + home + ")";
        return {};
    }
    return QDir::cleanPath(home + (Which == TXdgFolder::Data ? "/.local/share" : "/.config"));
}
