// SPDX-License-Identifier: MIT
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QLockFile>
#include <QtTest>
#include "RecordStore.h"
#include "RecordsTable.h"
#include "records_folder.h"
#include "test_files.h"

// The records in a data folder holding odd files, busy copies and no home: nothing hangs, no lap is lost while
// the folder can be written, and every failure names what it was.
namespace {
// Laps without penalty and all of one date, so two calls with the same numbers compare equal.
TLap Lap(int BugSize, long long TimeMs, int Distance)
{
    return {"2026-12-22T16:30:00", BugSize, TimeMs, Distance, false};
}

// The size is one byte beyond 16 MB, the smallest that must be refused. A sparse file has that
// length without filling the disk.
void Make(const QString& Kind, const QString& Path)
{
    if (Kind == "over 16 MB")
        MakeSparse(Path, 16 * 1024 * 1024 + 1);
    else
        MakeOddFile(Kind, Path);
}

// Sets environment variables for one scope and puts the old values back on leaving it, also when a
// failed check returns early. A null value removes the variable. The names are kept as pointers,
// so they must outlive the object, as literals do, and each should be given once, since the values
// are restored in the order listed.
class Environment {
public:
    explicit Environment(std::initializer_list<std::pair<const char*, QByteArray>> Values)
    {
        for (const auto& [name, value] : Values) {
            // The old state is noted before the change. Whether the variable was set is stored
            // separately, so that one set to an empty text is not removed on the way back.
            saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    ~Environment()
    {
        for (const Saved& s : saved)
            s.Set ? qputenv(s.Name, s.Value) : qunsetenv(s.Name);
    }
private:
    struct Saved {
        const char* Name;
        QByteArray Value;
        bool Set;
    };
    std::vector<Saved> saved;
};
}

Q_DECLARE_METATYPE(std::vector<TLap>)

class RecordStorageTest : public QObject, RecordsFolder {
    Q_OBJECT
    QStringList asideFiles() const { return QDir(folder()).entryList({"records.json.unreadable-*"}, QDir::AllEntries | QDir::System); }

private slots:
    // Runs once, before the first test. The default folder expected in xdgFolder ends in this
    // name.
    void initTestCase() { QCoreApplication::setApplicationName("tarnwick"); }
    // The tests put files straight into folder() without making it, so it has to exist from here
    // on.
    void init() { freshFolder(true); }
    void oddDataFile_data();
    void oddDataFile();
    void oddLockPath_data();
    void oddLockPath();
    void lapMissedUnderAHeldLock_data();
    void lapMissedUnderAHeldLock();
    void twoCopiesStartOverABrokenFile();
    void leftoverTemporaries_data();
    void leftoverTemporaries();
    void xdgFolder_data();
    void xdgFolder();
    void noHomeKeepsLapsInMemory();
    void readOnlyFolder();
};

void RecordStorageTest::oddDataFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << "fifo" << "is a FIFO (named pipe), not a regular file";
    QTest::newRow("socket") << "socket" << "is a socket, not a regular file";
    QTest::newRow("dangling link") << "dangling link" << "is a symbolic link that leads nowhere";
    // 16 * 1024 * 1024 is 16777216, and the file made for this row has one byte more. The message
    // gives both the bound and the actual size.
    QTest::newRow("over 16 MB") << "over 16 MB" << "is larger than 16777216 bytes (16777217 bytes)";
}

// Kept aside without being opened for reading, said with the path, and the first lap starts a new file.
void RecordStorageTest::oddDataFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Make(kind, path());
    TRecordStore s = store();
    {
        // Opening a FIFO for reading waits until someone writes to it, which nobody does here. The
        // guard covers the load, where such a wait would otherwise stall the whole test run.
        const HangGuard guard("loading the records");
        s.Load();
    }
    QVERIFY(s.Laps().empty());
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(warnings.size(), 1);
    // The reason follows the path directly, so the two are matched as one text. The warning also
    // has to name the place where the odd file went.
    QVERIFY2(warnings[0].contains(path() + " " + why) && warnings[0].contains(folder() + "/" + aside[0]),
             qPrintable(warnings[0]));
    s.Add(Lap(0, 20000, 1400));
    QCOMPARE(onDisk(), std::vector<TLap>{Lap(0, 20000, 1400)});
    QCOMPARE(warnings.size(), 1);
}

void RecordStorageTest::oddLockPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << "fifo" << "is a FIFO (named pipe), not a regular file";
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    // A link is refused as a lock whether or not it leads anywhere, so this row and the next
    // expect the same words. For the data file, a dangling link is described by where it leads.
    QTest::newRow("dangling link") << "dangling link" << "is a symbolic link, not a regular file";
    QTest::newRow("link to a file") << "link to a file" << "is a symbolic link, not a regular file";
}

// The lock path is reported as what it is, never as another copy, and every lap is still saved.
void RecordStorageTest::oddLockPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Make(kind, path() + ".lock");
    TRecordStore s = store();
    {
        const HangGuard guard("saving a lap");
        s.Load();
        s.Add(Lap(0, 20000, 1400));
        s.Add(Lap(1, 30000, 1500));
    }
    // Something odd at the lock's path stays in the way for good, so waiting for it would never
    // help. The laps are written all the same.
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500)}));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("the lock " + path() + ".lock " + why) && !warnings[0].contains("another copy"),
             qPrintable(warnings[0]));
    // Trouble speaks of laps not saved. Both are in the file, so it is empty although a warning
    // was given.
    QCOMPARE(s.Trouble(), QString());
}

void RecordStorageTest::lapMissedUnderAHeldLock_data()
{
    QTest::addColumn<bool>("atClose");
    QTest::newRow("at the next lap") << false;
    QTest::newRow("at close") << true;
}

// Held longer than a lap may wait, the lock keeps a lap from the file only until the next try.
void RecordStorageTest::lapMissedUnderAHeldLock()
{
    QFETCH(bool, atClose);
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    {
        OtherCopysLock other(path() + ".lock");
        QVERIFY(other.Held());
        // This returns with the lap held in memory only. The file keeps its single lap, and
        // Trouble counts the one that is missing.
        s.Add(Lap(1, 30000, 1500));
        QCOMPARE(onDisk(), std::vector<TLap>{Lap(0, 20000, 1400)});
        QVERIFY2(s.Trouble().startsWith("1 of this run's laps is not saved: another copy of the game holds " + path() + ".lock"),
                 qPrintable(s.Trouble()));
    }
    // There are two ways to catch up: SaveUnsaved at the end of the run, with no new lap, or the
    // next Add, which writes the missed lap ahead of its own.
    if (atClose)
        QVERIFY(s.SaveUnsaved());
    else
        s.Add(Lap(2, 40000, 1600));
    std::vector<TLap> expected{Lap(0, 20000, 1400), Lap(1, 30000, 1500)};
    if (!atClose)
        expected.push_back(Lap(2, 40000, 1600));
    QCOMPARE(onDisk(), expected);
    // Once the lap is in the file the trouble is over. The catching up gives no warning, so the
    // one from the held lock remains the only one.
    QCOMPARE(s.Trouble(), QString());
    QCOMPARE(warnings.size(), 1);
}

// Both start together over one broken file: it is kept aside once, nothing is replaced, and both save their laps.
void RecordStorageTest::twoCopiesStartOverABrokenFile()
{
    // Which copy comes first is left to chance, so the start is repeated to meet different orders.
    for (int round = 0; round < 20; ++round) {
        Write(path(), "{broken " + QByteArray::number(round));
        // A list of its own for b, whose callback runs on the other thread: two threads appending
        // to one QStringList would be a data race. It is read only after the join.
        QStringList otherWarnings;
        TRecordStore a = store();
        TRecordStore b(folder(), [&](const QString& Line) { otherWarnings << Line; });
        std::thread other([&] { b.Load(); });
        a.Load();
        other.join();
        // The copies set aside pile up over the rounds, one for each, because only records.json is
        // removed at the end of a round.
        QCOMPARE(asideFiles().size(), round + 1);
        // Whichever copy finds the broken file reports it. The other one meets a folder already
        // put in order and has nothing to say.
        QCOMPARE(warnings.size() + otherWarnings.size(), 1);
        a.Add(Lap(0, 20000 + round, 1400));
        b.Add(Lap(1, 30000 + round, 1500));
        QCOMPARE(onDisk().size(), size_t(2));
        QFile::remove(path());
        warnings.clear();
    }
}

void RecordStorageTest::leftoverTemporaries_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("removed at start") << false;
    QTest::newRow("kept while another copy holds the lock") << true;
}

void RecordStorageTest::leftoverTemporaries()
{
    QFETCH(bool, held);
    for (const char* name : {".records.json.being-written-Kx81pQ", ".records.json.being-written-a1b2c3"})
        Write(folder() + "/" + name, "{\"version\": 1, \"laps\": [");
    // The player's own copies, whatever their names look like, are kept through a start.
    for (const char* name : {"records.json.notes", "records.json.backup", "records.json.old001", "records.json.2024ab"})
        Write(folder() + "/" + name, "mine");
    OtherCopysLock other(path() + ".lock");
    if (held)
        QVERIFY(other.Held());
    TRecordStore s = store();
    s.Load();
    // The temporaries start with a dot, so they are listed only with the Hidden filter.
    QStringList left = QDir(folder()).entryList({"*records.json*"}, QDir::Files | QDir::Hidden);
    left.sort();
    const QStringList own{"records.json.2024ab", "records.json.backup", "records.json.notes", "records.json.old001"};
    QStringList expected = own;
    if (held)
        expected = QStringList{".records.json.being-written-Kx81pQ", ".records.json.being-written-a1b2c3"} + own
                   + QStringList{"records.json.lock"};
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(warnings, QStringList());
}

void RecordStorageTest::xdgFolder_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XDG_DATA_HOME") << QByteArray("/home/p") << QByteArray("/data") << "/data/tarnwick";
    // A relative XDG_DATA_HOME counts as not set, so the folder falls back to .local/share below
    // HOME.
    QTest::newRow("relative XDG_DATA_HOME ignored") << QByteArray("/home/p") << QByteArray("data")
                                                    << "/home/p/.local/share/tarnwick";
    // Null values make Environment remove both variables. The empty text expected means that there
    // is no folder, and a relative HOME ends the same way.
    QTest::newRow("no HOME") << QByteArray() << QByteArray() << "";
    QTest::newRow("relative HOME") << QByteArray("home") << QByteArray() << "";
}

void RecordStorageTest::xdgFolder()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, folder);
    const Environment env{{"HOME", home}, {"XDG_DATA_HOME", dataHome}};
    QCOMPARE(TRecordStore::DefaultFolder(), folder);
}

// Without a usable home the game says where the laps would be and keeps them for the run, writing nothing anywhere.
void RecordStorageTest::noHomeKeepsLapsInMemory()
{
    // The relative value is the tempting one: if it were used, a folder would appear below the
    // current one. The test therefore moves to a folder of its own and compares its entries before
    // and after.
    const Environment env{{"HOME", QByteArray()}, {"XDG_DATA_HOME", QByteArray("relative")}};
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home()));
    const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    TRecordStore s(TRecordStore::DefaultFolder(), [this](const QString& Line) { warnings << Line; });
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    s.Add(Lap(1, 30000, 1500));
    // With no folder there is nowhere to save to, so this reports failure, and both laps are still
    // in memory.
    QVERIFY(!s.SaveUnsaved());
    QCOMPARE(s.Laps().size(), size_t(2));
    const QString expected = "there is no home folder to keep the best laps in (HOME is not set), so the game keeps "
                             "them in memory only, as long as it runs; they would be kept in $XDG_DATA_HOME/";
    QVERIFY2(s.Trouble().contains(expected), qPrintable(s.Trouble()));
    QVERIFY2(!warnings.isEmpty() && warnings[0].startsWith(expected), qPrintable(warnings.join('\n')));
    QString printed;
    QTextStream out(&printed);
    // Printing the records is no failure without a home: it returns 0 and explains the situation
    // instead of naming a folder.
    QCOMPARE(PrintRecords(out), 0);
    QVERIFY2(printed.contains("There is no home folder") && !printed.contains("Kept in"), qPrintable(printed));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    QVERIFY(QDir::setCurrent(before));
}

// A read-only file system: the message says so, with the path, once; the laps stay for the run and Trouble says why.
void RecordStorageTest::readOnlyFolder()
{
    const QByteArray where = QFile::encodeName(folder());
    KeepMountsPrivate();
    // Root may write despite permission bits, so taking away the write permission would prove
    // nothing there. A read-only mount refuses root as well, but mounting needs the privilege,
    // hence the skip.
    if (mount("tmpfs", where.constData(), "tmpfs", MS_RDONLY, "size=16k") != 0)
        QSKIP("a read-only tmpfs cannot be mounted here (it needs root)");
    // Declared only after the mount succeeded, and its destructor runs on each way out, including
    // a failed check. MNT_DETACH takes the mount away even if something in it is still in use.
    struct Unmount {
        QByteArray Path;
        ~Unmount() { umount2(Path.constData(), MNT_DETACH); }
    } unmount{where};
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    s.Add(Lap(1, 30000, 1500));
    QCOMPARE(s.Laps().size(), size_t(2));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("the best laps file " + path() + " cannot be written (the file system is read-only)"),
             qPrintable(warnings[0]));
    // Unlike the warning, which comes once for the two failed laps, Trouble keeps count of them.
    QVERIFY2(s.Trouble().startsWith("2 of this run's laps are not saved: the best laps file " + path()), qPrintable(s.Trouble()));
    // The last try fails too and gives the second warning: the text of Trouble with the note that
    // the laps are lost as the game ends.
    QVERIFY(!s.SaveUnsaved());
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings[1].startsWith(s.Trouble()) && warnings[1].endsWith("; they are lost as the game ends"),
             qPrintable(warnings[1]));
}

QTEST_GUILESS_MAIN(RecordStorageTest)
#include "test_oddrecordfiles.moc"
