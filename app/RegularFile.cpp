/*
 * Reads small files from paths that may hold something else, and moves a file out of the way under
 * a new name. Reading opens the path without blocking, checks the opened object and then reads it
 * under a size limit. Whatever goes wrong comes back as a kind with a reason, and data is handed
 * over only for a regular file within the limit.
 */
#include "RegularFile.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

TFileKind ReadRegularFile(const QString& Path, qint64 MaxBytes, QByteArray& Data, QString& Why)
{
    Data.clear();
    const QByteArray name = QFile::encodeName(Path);
    struct stat link {};
    // lstat does not follow links, so a dangling link gets past this test and is told apart at the
    // open. Other lstat errors go on too, and the open supplies the reason.
    if (::lstat(name.constData(), &link) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return TFileKind::Absent;
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Why = QString::fromLocal8Bit(std::strerror(errno));
        return errno == ENOENT ? TFileKind::NotRegular : TFileKind::Unopenable;     // ENOENT: a dangling link
    }
    // The checks look at the open descriptor, not the path, so what was checked is what is read
    // even if the path is replaced meanwhile.
    struct stat st {};
    TFileKind kind = TFileKind::Regular;
    if (::fstat(fd, &st) != 0) {
        Why = QString::fromLocal8Bit(std::strerror(errno));
        kind = TFileKind::Unopenable;
    } else if (S_ISDIR(st.st_mode)) {
        Why = "a folder";
        kind = TFileKind::NotRegular;
    } else if (!S_ISREG(st.st_mode)) {
        Why = S_ISFIFO(st.st_mode) ? "a named pipe" : "not a regular file";
        kind = TFileKind::NotRegular;
    } else if (st.st_size > MaxBytes) {
        Why = QString("%1 bytes, more than %2").arg(qint64(st.st_size)).arg(MaxBytes);
        kind = TFileKind::TooLarge;
    } else {
        // One byte of room beyond the limit reveals growth: with MaxBytes 100, reading 100 bytes
        // fits and reading 101 means too large.
        Data.resize(qsizetype(MaxBytes) + 1);
        qsizetype got = 0;
        while (got < Data.size()) {
            const ssize_t n = ::read(fd, Data.data() + got, size_t(Data.size() - got));
            // A signal interrupted the read before any data came; this is no failure, so it is
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                Why = QString::fromLocal8Bit(std::strerror(errno));
                kind = TFileKind::Unopenable;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        Data.truncate(got);
        if (kind == TFileKind::Regular && got > MaxBytes) {
            Why = QString("more than %1 bytes").arg(MaxBytes);     // it grew after fstat
            kind = TFileKind::TooLarge;
        }
    }
    ::close(fd);
    // A read that failed halfway or ran over the limit has left bytes behind; they are dropped.
    if (kind != TFileKind::Regular)
        Data.clear();
    return kind;
}

bool AbsentOrRegular(const QString& Path)
{
    struct stat st {};
    // A link is judged by itself here: even one that leads to a regular file gives false, while
    // ReadRegularFile would follow it.
    if (::lstat(QFile::encodeName(Path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(st.st_mode);
}

QString MoveAside(const QString& Path)
{
    const QString stem = Path + ".unreadable-" + QDateTime::currentDateTime().toString("yyyy-MM-ddTHH-mm-ss");
    QString aside = stem;
    // exists() follows links and says no for a dangling one, hence the second test. The first name
    // taken gets "-2", the next "-3".
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + "-" + QString::number(n);
    return QDir().rename(Path, aside) ? aside : QString();
}
