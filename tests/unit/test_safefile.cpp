// SPDX-License-Identifier: MIT
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QLockFile>
#include <QtTest>
#include "safefile.h"
#include "test_files.h"

// The player's files on the real file system: odd files refused without blocking, writes whole or not at all,
// files kept aside without replacing anything, a lock that never hangs.
namespace {
// ReadRegularFile gets this as its ceiling. It comes to 16777216, a number the "over 16 MB" row
// spells out in its message, so the two change together. A file of exactly this size is still
// read; one byte more is refused.
constexpr qint64 Limit = 16 * 1024 * 1024;

// Makes at Path the kind of file a row names.
void Make(const QString& Kind, const QString& Path)
{
    // The length is passed because the bytes hold a zero, where a constructor without a length
    // would stop: four escaped bytes and the seven letters of "garbage" make 11. Kinds not listed
    // here, the empty one included, go on to MakeOddFile.
    if (Kind == "random bytes")
        Write(Path, QByteArray("\x93\x01\xff\x00garbage", 11));
    else if (Kind == "too large")
        MakeSparse(Path, Limit + 1);
    else if (Kind == "at the limit")
        MakeSparse(Path, Limit);
    else
        MakeOddFile(Kind, Path);
}

// A small tmpfs for a full or read-only file system; empty where this process may not mount one.
class SmallFileSystem {
public:
    // Mounts over Folder, which must exist already; whatever the folder held is hidden until the
    // destructor unmounts. A mount that fails is no error here: Mounted() tells the caller, who
    // skips the test.
    SmallFileSystem(const QString& Folder, bool ReadOnly) : folder(QFile::encodeName(Folder))
    {
        KeepMountsPrivate();
        // 16 KiB is too small for the 64 KiB that writeFailsWithoutHarm tries to write, but leaves
        // room for its short "before" file.
        mounted = mount("tmpfs", folder.constData(), "tmpfs", 0, "size=16k") == 0;
        if (mounted && ReadOnly) {
            // The old file has to be written while the file system still takes writes; the remount
            // then changes only the flags and keeps the contents.
            Write(Folder + "/records.json", "before");
            mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k");
        }
    }
    // MNT_DETACH takes the mount out of the tree at once even if something in it is still open.
    // This must happen before the temporary folder underneath is removed.
    ~SmallFileSystem()
    {
        if (mounted)
            umount2(folder.constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted; }
private:
    QByteArray folder;
    // Set only by a mount that succeeded, so the destructor never unmounts something this object
    // did not put there.
    bool mounted = false;
};
}

// Qt Test runs each private slot as a test, once for every row its _data twin adds, and calls
// init() before each run. So every row starts in a fresh, empty folder, and tests share no files.
class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void read_data();
    void read();
    void writeFailsWithoutHarm_data();
    void writeFailsWithoutHarm();
    void writeKeepsTheFilesModeAndLink();
    void asideNeverReplaces();
    void twoMovingAsideAtOnce();
    void lockPath_data();
    void lockPath();
    void lockHeldByAnother_data();
    void lockHeldByAnother();
    void leftoverTemporaries();
    void xdgFolders_data();
    void xdgFolders();
private:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and all
    // that the last run left there.
    std::unique_ptr<QTemporaryDir> dir;
    QString Path(const QString& Name = "records.json") const { return dir->filePath(Name); }
};

void TestSafeFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // When a check in init() fails, Qt Test does not run the test function, so no test works with
    // an unusable folder.
    QVERIFY(dir->isValid());
}

void TestSafeFile::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "" << int(TReadFile::Missing) << "";
    QTest::newRow("FIFO") << "fifo" << int(TReadFile::Refused) << "is a FIFO (named pipe), not a regular file";
    QTest::newRow("socket") << "socket" << int(TReadFile::Refused) << "is a socket, not a regular file";
    QTest::newRow("folder") << "folder" << int(TReadFile::Refused) << "is a folder, not a file";
    QTest::newRow("device") << "link to a device" << int(TReadFile::Refused) << "is a device, not a regular file";
    QTest::newRow("dangling link") << "dangling link" << int(TReadFile::Refused) << "is a symbolic link that leads nowhere";
    // The sparse file is Limit + 1 = 16777217 bytes long; the message names both the limit and the
    // size found.
    QTest::newRow("over 16 MB") << "too large" << int(TReadFile::Refused)
                                << "is larger than 16777216 bytes (16777217 bytes), far beyond any file the game writes";
    QTest::newRow("16 MB") << "at the limit" << int(TReadFile::Read) << "";
    QTest::newRow("link to a file") << "link to a file" << int(TReadFile::Read) << "";
}

// Covers both outcomes of a read: a refused file must give its reason, while a missing or readable
// one leaves Why empty.
void TestSafeFile::read()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, why);
    Make(kind, Path());
    TReadFile file;
    {
        // The inner block ends the guard as soon as the read returns, so the comparisons below are
        // not timed.
        const HangGuard guard("reading the file");
        file = ReadRegularFile(Path(), Limit);
    }
    QCOMPARE(int(file.Status), status);
    QCOMPARE(file.Why, why);
    // QFileInfo follows links, so the "link to a file" row compares with the size of the target
    // and not of the link.
    if (status == TReadFile::Read)
        QCOMPARE(file.Data.size(), QFileInfo(Path()).size());
}

void TestSafeFile::writeFailsWithoutHarm_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("why");
    QTest::newRow("file size limit") << "fsize" << "cannot be written (the file size limit is reached)";
    QTest::newRow("no space") << "full" << "cannot be written (no space is left on the file system)";
    QTest::newRow("read-only") << "read-only" << "cannot be written (the file system is read-only)";
}

// Each row makes the same write fail in another way, then checks three things: the reason given,
// the old contents still in place, and no temporary file left beside them.
void TestSafeFile::writeFailsWithoutHarm()
{
    QFETCH(QString, how);
    QFETCH(QString, why);
    // 65536 bytes, more than both the 1000-byte file size limit and the 16 KiB file system allow.
    const QByteArray big(64 * 1024, 'x');
    std::unique_ptr<SmallFileSystem> fs;
    rlimit saved{};
    if (how == "fsize") {
        Write(Path(), "before");
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft one again afterwards without privileges.
        rlimit small = saved;
        small.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &small);
    } else {
        fs = std::make_unique<SmallFileSystem>(dir->path(), how == "read-only");
        if (!fs->Mounted())
            QSKIP("a small tmpfs cannot be mounted here (it needs root)");
        // The read-only file system got its old file in the constructor, before the remount; a
        // write here would come too late for it.
        if (how == "full")
            Write(Path(), "before");
    }
    QString error;
    const bool written = WriteFileAtomically(Path(), big, error);
    // Restored before the first check: a failing QVERIFY returns from the function, and the limit
    // holds for the whole process, so later tests would inherit it.
    if (how == "fsize")
        setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QCOMPARE(error, why);
    QCOMPARE(Contents(Path()), QByteArray("before"));
    // Hidden files are listed too, since a leftover temporary may have a name that starts with a
    // dot.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"records.json"});
}

// Writing through a link must change the file it leads to. Replacing the name itself would leave a
// regular file where the link was and the old contents in real.json.
void TestSafeFile::writeKeepsTheFilesModeAndLink()
{
    Write(Path("real.json"), "old");
    QFile::setPermissions(Path("real.json"), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(QFile::link(Path("real.json"), Path()));
    QString why;
    QVERIFY2(WriteFileAtomically(Path(), "new", why), qPrintable(why));
    QVERIFY(QFileInfo(Path()).isSymLink());
    QCOMPARE(Contents(Path("real.json")), QByteArray("new"));
    // Qt reports the owner's rights and those of the current user as separate flags, so a file set
    // to owner read and write gives back four.
    QCOMPARE(QFile::permissions(Path("real.json")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

void TestSafeFile::asideNeverReplaces()
{
    Write(Path(), "broken");
    Write(Path("aside"), "an earlier one");
    // The Id stands for the file that was read, not for its name; MoveAside compares it with what
    // is at the path when it moves.
    const TFileId seen = ReadRegularFile(Path(), Limit).Id;
    QString aside, why;
    QCOMPARE(MoveAside(Path(), seen, Path("aside"), aside, why), TAside::Moved);
    // "aside" is taken, so the next free name is used, counting from 2.
    QCOMPARE(aside, Path("aside-2"));
    QCOMPARE(Contents(Path("aside")), QByteArray("an earlier one"));
    QCOMPARE(Contents(Path("aside-2")), QByteArray("broken"));
    // Another copy wrote a good file since this one saw the broken one: it stays.
    Write(Path(), "broken");
    const TFileId stale = ReadRegularFile(Path(), Limit).Id;
    // Removing the file first makes the good one a different file under the same name, so the
    // stale Id no longer matches and MoveAside must leave it.
    QVERIFY(QFile::remove(Path()));
    QString written;
    QVERIFY(WriteFileAtomically(Path(), "good", written));
    QCOMPARE(MoveAside(Path(), stale, Path("aside"), aside, why), TAside::AlreadyGone);
    QCOMPARE(Contents(Path()), QByteArray("good"));
}

// Two threads race to move the same broken file. In each round exactly one may win, and the loser
// must find the file gone rather than report a failure.
void TestSafeFile::twoMovingAsideAtOnce()
{
    for (int round = 0; round < 50; ++round) {
        Write(Path(), "broken " + QByteArray::number(round));
        const TFileId seen = ReadRegularFile(Path(), Limit).Id;
        // Each thread writes only to its own slot, and the slots are read after join(), so the
        // results need no lock.
        TAside results[2];
        QString asides[2], whys[2];
        std::thread other([&] { results[1] = MoveAside(Path(), seen, Path("aside"), asides[1], whys[1]); });
        results[0] = MoveAside(Path(), seen, Path("aside"), asides[0], whys[0]);
        other.join();
        QCOMPARE(int(results[0] == TAside::Moved) + int(results[1] == TAside::Moved), 1);
        QVERIFY(results[0] != TAside::Failed && results[1] != TAside::Failed);
        QVERIFY(!QFileInfo::exists(Path()));
        // Earlier rounds' files stay, so the names count up: round 0 gives "aside", round 1
        // "aside-2", round 49 "aside-50".
        QCOMPARE(Contents(Path(round == 0 ? "aside" : "aside-" + QString::number(round + 1))),
                 "broken " + QByteArray::number(round));
    }
    // One file for each of the 50 rounds: none was replaced and none was moved twice.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 50);
}

void TestSafeFile::lockPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("trouble");     // empty: the lock file itself is used
    QTest::newRow("none yet") << "" << "";
    QTest::newRow("random bytes") << "random bytes" << "";
    QTest::newRow("FIFO") << "fifo" << "is a FIFO (named pipe), not a regular file";
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    QTest::newRow("dangling link") << "dangling link" << "is a symbolic link, not a regular file";
    // Unlike a read, which follows a link to a regular file, the lock refuses any link, whether it
    // leads somewhere or not.
    QTest::newRow("link to a file") << "link to a file" << "is a symbolic link, not a regular file";
}

void TestSafeFile::lockPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, trouble);
    const QString lockPath = Path("records.json.lock");
    Make(kind, lockPath);
    // The second argument is the folder that is locked instead when the lock file cannot be used;
    // the message checked below then names that folder.
    TFileLock lock(lockPath, dir->path());
    {
        const HangGuard guard("taking the lock");
        QCOMPARE(lock.Lock(200), TFileLock::Locked);
    }
    QCOMPARE(lock.LockPathTrouble(), trouble.isEmpty() ? QString() : "the lock " + lockPath + " " + trouble);
    // A second holder waits for the first, whichever lock they share.
    TFileLock second(lockPath, dir->path());
    {
        const HangGuard guard("a wait for the lock another holds (it gives up after its wait)", 3);
        QCOMPARE(second.Lock(50), TFileLock::Busy);
    }
    QCOMPARE(second.Why(), "another copy of the game holds " + (trouble.isEmpty() ? lockPath : dir->path()));
    lock.Unlock();
    // The object that gave up as Busy can be asked again and gets the lock once the first holder
    // lets go.
    QCOMPARE(second.Lock(50), TFileLock::Locked);
}

void TestSafeFile::lockHeldByAnother_data()
{
    QTest::addColumn<bool>("qlockfile");
    QTest::newRow("our own lock") << false;
    QTest::newRow("QLockFile") << true;
}

// Our lock and Qt's must respect each other in both directions: first ours waits for either kind
// of holder, then a QLockFile must find ours held.
void TestSafeFile::lockHeldByAnother()
{
    QFETCH(bool, qlockfile);
    const QString lockPath = Path("records.json.lock");
    QLockFile qtLock(lockPath);
    TFileLock ours(lockPath, dir->path());
    if (qlockfile)
        QVERIFY(qtLock.tryLock(0));
    else
        QCOMPARE(ours.Lock(0), TFileLock::Locked);
    TFileLock waiting(lockPath, dir->path());
    {
        const HangGuard guard("a wait for the lock another holds (it gives up after its wait)", 3);
        QCOMPARE(waiting.Lock(100), TFileLock::Busy);
    }
    // Both are released whichever row runs; QLockFile::unlock() does nothing when it holds no
    // lock.
    qtLock.unlock();
    ours.Unlock();     // both remove the file as they let go; the waiter must lock the new one, not the removed
    QCOMPARE(waiting.Lock(100), TFileLock::Locked);
    QVERIFY(QFileInfo::exists(lockPath));
    QLockFile late(lockPath);
    QVERIFY2(!late.tryLock(0), "QLockFile sees the lock held");
    waiting.Unlock();
    QVERIFY(late.tryLock(0));
}

void TestSafeFile::leftoverTemporaries()
{
    // The player's own copies look like the temporary names of old: they are theirs, never removed.
    for (const char* name : {".records.json.being-written-AbC123", ".records.json.being-written-zzzzzz",
                             "records.json.AbC123", "records.json.backup", "records.json.old001", "records.json.2024ab",
                             "records.json.lock", ".records.json.being-written-ab", "records.json.unreadable-2026-01-01T10-00-00",
                             ".other.json.being-written-abc123"})
        Write(Path(name), "x");
    QVERIFY(QDir().mkdir(Path(".records.json.being-written-folder")));
    // Only the two files with six characters after "being-written-" go. The one ending in "ab" is
    // too short, and the one ending in "folder" has six letters but is a directory.
    QCOMPARE(RemoveLeftoverTemporaries(Path()), 2);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{".other.json.being-written-abc123", ".records.json.being-written-ab",
                          ".records.json.being-written-folder", "records.json.2024ab", "records.json.AbC123",
                          "records.json.backup", "records.json.lock", "records.json.old001",
                          "records.json.unreadable-2026-01-01T10-00-00"}));
}

void TestSafeFile::xdgFolders_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("configFolder");
    QTest::addColumn<QString>("why");
    QTest::newRow("both set") << QByteArray("/home/p") << QByteArray("/d") << QByteArray("/c") << "/d" << "/c" << "";
    // A null QByteArray stands for a variable that is not set, as the test body tells the two
    // apart with isNull().
    QTest::newRow("unset") << QByteArray("/home/p") << QByteArray() << QByteArray() << "/home/p/.local/share"
                           << "/home/p/.config" << "";
    QTest::newRow("relative ones are ignored") << QByteArray("/home/p") << QByteArray("data") << QByteArray("./conf")
                                               << "/home/p/.local/share" << "/home/p/.config" << "";
    QTest::newRow("no home") << QByteArray() << QByteArray() << QByteArray() << "" << "" << "HOME is not set";
    // The data folder "x" is relative and the config folder is unset, so both fall back on HOME,
    // which is itself unusable.
    QTest::newRow("a relative home") << QByteArray("p") << QByteArray("x") << QByteArray() << "" << ""
                                     << "HOME is not an absolute path (p)";
    // With both folders absolute HOME is not needed, so its absence is no complaint; the trailing
    // slash of "/d/" is dropped.
    QTest::newRow("no home but absolute folders") << QByteArray() << QByteArray("/d/") << QByteArray("/c")
                                                  << "/d" << "/c" << "";
}

void TestSafeFile::xdgFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, config);
    QFETCH(QString, dataFolder);
    QFETCH(QString, configFolder);
    QFETCH(QString, why);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so each can be put back as it was.
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
    const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    const QByteArray values[] = {home, data, config};
    for (int i = 0; i < 3; ++i)
        values[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);
    QString dataWhy, configWhy;
    const QString gotData = XdgBaseFolder(TXdgFolder::Data, dataWhy);
    const QString gotConfig = XdgBaseFolder(TXdgFolder::Config, configWhy);
    // The environment is restored before the comparisons, because a failing one returns at once
    // and would leave the changed values to later tests.
    for (int i = 0; i < 3; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    QCOMPARE(gotData, dataFolder);
    QCOMPARE(gotConfig, configFolder);
    QCOMPARE(dataWhy, why);
}

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safefile.moc"
