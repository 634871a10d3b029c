// SPDX-License-Identifier: MIT
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <QtTest>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RecordStore.h"
#include "records_folder.h"
#include "test_files.h"

// The real program, which prints the best laps with --records.
#ifndef TARNWICK_BIN
#error "TARNWICK_BIN names the game's executable"
#endif

namespace {
TLap Lap(int BugSize, long long TimeMs, int Distance, bool Penalty = false)
{
    return {"2026-12-22T16:30:00", BugSize, TimeMs, Distance, Penalty};
}

// Files may grow only to this many bytes while it lives; a write beyond fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

// Every entry of a folder with what shows a change to it: its inode, size, change and modification times in
// nanoseconds, and its contents; the folder's own times show an entry made and removed again.
QStringList Listing(const QString& Folder)
{
    QStringList lines;
    auto line = [](const QString& Path, const QString& Name) {
        struct stat st {};
        if (lstat(QFile::encodeName(Path).constData(), &st) != 0)
            return Name + " missing";
        return QString("%1 inode %2 size %3 mtime %4.%5 ctime %6.%7 %8")
            .arg(Name).arg(st.st_ino).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec)
            .arg(st.st_ctim.tv_sec).arg(st.st_ctim.tv_nsec)
            .arg(S_ISREG(st.st_mode) ? QString::fromLatin1(Contents(Path).toHex()) : QString());
    };
    lines << line(Folder, ".");
    for (const QString& name : QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        lines << line(Folder + "/" + name, name);
    return lines;
}
}

Q_DECLARE_METATYPE(std::vector<TLap>)

// What the README promises of records.json on a real file system.
class RecordFilesTest : public QObject, RecordsFolder {
    Q_OBJECT
    // Whatever is in the folder besides records.json and its lock.
    QStringList strayFiles() const
    {
        QStringList stray;
        for (const QString& name : QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (name != "records.json" && !name.startsWith("records.json.lock"))
                stray << name;
        return stray;
    }

private slots:
    void init() { freshFolder(false); }
    void failedWriteKeepsEveryEarlierLap_data();
    void failedWriteKeepsEveryEarlierLap();
    void fullDiskKeepsEveryEarlierLap();
    void lockHeldBrieflyDelaysTheLap();
    void printingTheRecordsChangesNothing_data();
    void printingTheRecordsChangesNothing();
};

void RecordFilesTest::failedWriteKeepsEveryEarlierLap_data()
{
    QTest::addColumn<int>("room");     // bytes the file may grow by before writes fail
    QTest::newRow("no byte more") << 0;
    QTest::newRow("part of the new lap") << 40;
}

// A write that stops part-way, as a full disk or a crash leaves it: the file before it stays whole in its place.
void RecordFilesTest::failedWriteKeepsEveryEarlierLap()
{
    QFETCH(int, room);
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    s.Add(Lap(1, 30000, 1500));
    const QByteArray before = Contents(path());
    QVERIFY(!before.isEmpty());
    {
        FileSizeLimit limit(rlim_t(before.size() + room));
        s.Add(Lap(2, 40000, 1600, true));
    }
    QVERIFY2(Contents(path()) == before, "records.json was changed by a write that failed");
    QVERIFY2(strayFiles().isEmpty(), qPrintable("a half-written file is left: " + strayFiles().join(", ")));
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500)}));
    QCOMPARE(s.Laps().size(), size_t(3));     // kept for this run
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path()), qPrintable("the message does not name the file: " + warnings[0]));
    // Once the disk has room again, the next lap brings the one that failed along.
    s.Add(Lap(0, 19000, 1200));
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600, true),
                                          Lap(0, 19000, 1200)}));
    QCOMPARE(warnings.size(), 1);
}

// The same on a small file system that fills up, mounted in a mount namespace of the test's own.
void RecordFilesTest::fullDiskKeepsEveryEarlierLap()
{
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        QSKIP("no mount namespace of its own can be made here");
    QVERIFY(QDir().mkpath(folder()));
    if (mount("tmpfs", QFile::encodeName(folder()).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no file system can be mounted here");
    struct Unmount {
        QByteArray Path;
        ~Unmount() { umount2(Path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(folder())};
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    const QByteArray before = Contents(path());
    {
        QFile filler(folder() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
    }
    s.Add(Lap(1, 30000, 1500));
    QVERIFY2(Contents(path()) == before, "records.json was changed by a write that failed");
    QFile::remove(folder() + "/filler");
    QVERIFY2(strayFiles().isEmpty(), qPrintable("a half-written file is left: " + strayFiles().join(", ")));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path()), qPrintable("the message does not name the file: " + warnings[0]));
    s.Add(Lap(2, 40000, 1600));
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600)}));
}

// Another holder of records.json.lock, for less than the lock's wait (200 ms): the lap waits and is written after it lets go.
void RecordFilesTest::lockHeldBrieflyDelaysTheLap()
{
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    const QByteArray before = Contents(path());
    std::atomic<int> state{0};     // 1 while the other holds the lock, -1 when it could not take it
    QByteArray whileHeld;
    std::thread other([&] {
        QLockFile lock(path() + ".lock");
        if (!lock.tryLock(0)) {
            state = -1;
            return;
        }
        state = 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        whileHeld = Contents(path());
        lock.unlock();
        state = 2;
    });
    while (state == 0)
        std::this_thread::yield();
    QVERIFY2(state != -1, "the other holder could not take the lock");
    s.Add(Lap(1, 30000, 1500));
    other.join();
    QVERIFY2(whileHeld == before, "records.json was written while another holder had its lock");
    QVERIFY2(onDisk() == (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500)}),
             "the lap was not written once the lock was let go");
    QVERIFY2(warnings.isEmpty(), qPrintable("a brief hold of the lock was reported: " + warnings.join('\n')));
}

void RecordFilesTest::printingTheRecordsChangesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("err");     // a part of what is printed on standard error, empty for nothing
    QTest::newRow("no folder") << "none" << "";
    QTest::newRow("laps") << "laps" << "";
    QTest::newRow("laps and a leftover lock") << "stale lock" << "";
    QTest::newRow("laps and a half-written file") << "temporary" << "";
    QTest::newRow("a broken file") << "broken" << "/tarnwick/records.json";
    QTest::newRow("a newer file") << "newer" << "/tarnwick/records.json";
    QTest::newRow("a lock held by a running game") << "held" << "";
}

// tarnwick --records only reads: it writes, renames, removes and locks nothing, and names any file it complains of.
void RecordFilesTest::printingTheRecordsChangesNothing()
{
    QFETCH(QString, setup);
    QFETCH(QString, err);
    std::optional<OtherCopysLock> held;
    if (setup != "none") {
        TRecordStore s = store();
        s.Load();
        s.Add(Lap(0, 20000, 1400));
        s.Add(Lap(2, 30000, 1500, true));
        if (setup == "stale lock")
            Write(path() + ".lock", "999999999\ntarnwick\nnowhere\n");
        if (setup == "temporary")
            Write(folder() + "/records.json.Kx81pQ", R"({"version": 1, "laps": [{"when": "2026-12-22)");
        if (setup == "broken")
            Write(path(), "{not json");
        if (setup == "newer")
            Write(path(), R"({"version": 99, "laps": []})");
        if (setup == "held") {
            held.emplace(path() + ".lock");
            QVERIFY(held->Held());
        }
    }
    const QStringList before = setup == "none" ? QStringList() : Listing(folder());
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home());
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    game.setProcessEnvironment(env);
    game.start(TARNWICK_BIN, {"--records"});
    QVERIFY2(game.waitForFinished(20000), "tarnwick --records did not end");
    const QString out = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(game.exitCode(), 0);
    if (setup == "none")
        QVERIFY2(!QFileInfo::exists(folder()), "the data folder was made");
    else
        QVERIFY2(Listing(folder()) == before, qPrintable("tarnwick --records changed its folder; before:\n" + before.join('\n')
                                                         + "\nafter:\n" + Listing(folder()).join('\n')));
    if (err.isEmpty())
        QCOMPARE(errors, QString());
    else
        QVERIFY2(errors.contains(home() + err), qPrintable("the message does not name the file: " + errors));
    QVERIFY2(!out.isEmpty(), "no table printed");
}

QTEST_GUILESS_MAIN(RecordFilesTest)
#include "test_recordsprogram.moc"
