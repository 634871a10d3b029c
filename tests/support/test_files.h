// SPDX-License-Identifier: MIT
#pragma once
// Files on the real file system for the tests of what the game keeps: reading and writing them, and making the odd
// kinds of file a store must refuse.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLockFile>
#include <QtTest>

inline QByteArray Contents(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void Write(const QString& Path, const QByteArray& Data)
{
    QFile f(Path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(Data), Data.size());
}

// Makes at Path a sparse file of Bytes: nothing to read but zeros.
inline void MakeSparse(const QString& Path, qint64 Bytes)
{
    const int fd = open(QFile::encodeName(Path).constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(ftruncate(fd, Bytes), 0);
    close(fd);
}

// Makes at Path the odd kind of file Kind names: "fifo", "socket", "folder", "dangling link", "link to a device" or
// "link to a file" (to Path + ".target"); an empty Kind makes nothing there.
inline void MakeOddFile(const QString& Kind, const QString& Path)
{
    const QByteArray path = QFile::encodeName(Path);
    if (Kind.isEmpty()) {
        return;
    } else if (Kind == "fifo") {
        QCOMPARE(mkfifo(path.constData(), 0644), 0);
    } else if (Kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(s);
    } else if (Kind == "folder") {
        QVERIFY(QDir().mkdir(Path));
    } else if (Kind == "dangling link") {
        QCOMPARE(symlink("nowhere", path.constData()), 0);
    } else if (Kind == "link to a device") {
        QCOMPARE(symlink("/dev/null", path.constData()), 0);
    } else if (Kind == "link to a file") {
        Write(Path + ".target", "{}");
        QCOMPARE(symlink(QFile::encodeName(Path + ".target").constData(), path.constData()), 0);
    } else {
        QFAIL(qPrintable("no such kind of file: " + Kind));
    }
}

// A call that blocks ends the test within Seconds, naming what hung, rather than leaving it to the test runner.
// Guards nest: the inner one's end gives the outer one back (with its whole time).
class HangGuard {
public:
    explicit HangGuard(const char* What, unsigned Seconds = 1) : outerWhat(what), outerSeconds(seconds)
    {
        what = What;
        seconds = Seconds;
        std::signal(SIGALRM, [](int) {
            std::fprintf(stderr, "FAIL: %s did not return within %u s\n", what, seconds);
            std::_Exit(1);
        });
        alarm(Seconds);
    }
    ~HangGuard()
    {
        what = outerWhat;
        seconds = outerSeconds;
        alarm(outerSeconds);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
private:
    static inline const char* what = nullptr;
    static inline unsigned seconds = 0;     // 0: no guard
    const char* outerWhat;
    unsigned outerSeconds;
};

// Another copy of the game holding the lock at Path, as QLockFile holds it, for this object's lifetime. Whatever waits
// for it meanwhile must give up (a lap waits at most 0.2 s): a wait that never does ends the test within 3 s.
class OtherCopysLock {
public:
    explicit OtherCopysLock(const QString& Path) : lock(Path) {}
    [[nodiscard]] bool Held() { return lock.tryLock(0); }
    void Release() { lock.unlock(); }
private:
    QLockFile lock;
    HangGuard guard{"a wait for the lock another copy holds (it gives up after 0.2 s)", 3};
};

// Mounts made by the test stay in a mount namespace of its own where one can be made: none outlives a crash.
inline void KeepMountsPrivate()
{
    static const bool once = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    (void)once;
}
