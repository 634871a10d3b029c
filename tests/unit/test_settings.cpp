// SPDX-License-Identifier: MIT
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <future>
#include <sys/mount.h>
#include <QScopeGuard>

#include "PlayerSettings.h"
#include "test_files.h"

namespace {
// QDir::System is needed because a file kept aside may be a FIFO or a dangling link, which QDir
// otherwise leaves out of its lists.
QStringList AsideFiles(const QString& Folder, const QString& Name)
{
    return QDir(Folder).entryList({Name + ".unreadable-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}
}

// The temporary folder lasts for the whole run, and init() clears only the settings folder in it.
// Every TPlayerSettings made by settings() works on the same path and reports to the same list, so
// several of them act as restarts or as copies running side by side.
class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Collects the lines of all the instances in a test, so a count of 1 means that no later
    // instance complained either.
    QStringList warnings;
    QString folder() const { return dir.path() + "/tarnwick"; }
    QString path() const { return folder() + "/settings.ini"; }
    // Makes a new, unloaded instance each time. Its callback holds this object's address and
    // appends to warnings.
    TPlayerSettings settings() { return TPlayerSettings(folder(), [this](const QString& Line) { warnings << Line; }); }
    // Loads on a worker: a load that waits on a FIFO fails the test within a second instead of hanging it.
    bool loadsPromptly(TPlayerSettings& S, const QString& Fifo = {})
    {
        // The worker uses S by reference, so this function must not return before the load has
        // ended, even when the load is too slow.
        auto done = std::async(std::launch::async, [&S] { S.Load(); });
        if (done.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
            return true;
        // Opening the FIFO for writing frees a reader stuck in open(), and closing it at once
        // gives that reader an end of file, so the wait below can finish.
        if (!Fifo.isEmpty())
            ::close(::open(QFile::encodeName(Fifo).constData(), O_WRONLY));     // lets a blocked reader go
        done.wait();
        return false;
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // Removes only the settings folder. What a test puts beside it, such as a FIFO or a plain
        // file of that name, stays unless the test removes it.
        QDir(folder()).removeRecursively();
        warnings.clear();
    }

    void defaultsWithoutAFile();
    void keptAcrossARestart();
    void twoCopiesKeepEachOthersSwitches();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void aLockThatIsNoFileIsPassedOver();
    void unwritableFolder();
    void noFolderWithoutAHome();
    void leftoversGoAtStart();
    void oddTemporaryFolder_data();
    void oddTemporaryFolder();
    void defaultFolder_data();
    void defaultFolder();
};

// Sound and vibration start on, ghost off. Other tests rely on these values to tell a loaded file
// from the defaults.
void SettingsTest::defaultsWithoutAFile()
{
    TPlayerSettings s = settings();
    s.Load();
    QVERIFY(s.Sound());
    QVERIFY(!s.Ghost());
    QVERIFY(s.Vibration());
    QVERIFY(!QFileInfo::exists(path()));     // looking writes nothing
    QCOMPARE(warnings, QStringList());
}

void SettingsTest::keptAcrossARestart()
{
    {
        TPlayerSettings s = settings();
        s.Load();
        s.SetSound(false);
        s.SetGhost(true);
        s.SetVibration(false);
    }
    QVERIFY(Contents(path()).contains("sound=false"));
    QVERIFY(Contents(path()).contains("ghost=true"));
    QVERIFY(Contents(path()).contains("vibration=false"));
    TPlayerSettings again = settings();
    again.Load();
    QVERIFY(!again.Sound());
    QVERIFY(again.Ghost());
    QVERIFY(!again.Vibration());
    // This instance is still alive when the third one loads, so the change must be on disk when
    // the setter returns, not only at destruction. Ghost must survive a write that changes only
    // sound.
    again.SetSound(true);
    TPlayerSettings third = settings();
    third.Load();
    QVERIFY(third.Sound());
    QVERIFY(third.Ghost());
    QCOMPARE(warnings, QStringList());
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});    // no lock or temporary left
}

// Both copies load before either changes anything, so the second still believes sound is on. If it
// wrote all it remembers, it would undo the first one's change; only its own switch may go into
// the file.
void SettingsTest::twoCopiesKeepEachOthersSwitches()
{
    TPlayerSettings one = settings(), two = settings();
    one.Load();
    two.Load();
    one.SetSound(false);
    two.SetGhost(true);
    TPlayerSettings after = settings();
    after.Load();
    QVERIFY(!after.Sound());
    QVERIFY(after.Ghost());
}

// Several rows hold a readable sound=false before or after the bad part. The test still expects
// the defaults, so nothing may be taken from a file that is refused.
void SettingsTest::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");     // "file": settings.ini holds contents
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("why");
    // The length is given because of the zero byte: 12 characters up to the line break and 4 bytes
    // of garbage make 16.
    QTest::newRow("binary garbage") << "file" << QByteArray("sound=false\n\x00\x01\x02\xff", 16) << "cannot be understood";
    QTest::newRow("not UTF-8") << "file" << QByteArray("sound=false\n\xff\xfe\n") << "cannot be understood";
    QTest::newRow("no INI") << "file" << QByteArray("[[[General\nsound=false\n") << "cannot be understood";
    QTest::newRow("a switch neither on nor off") << "file" << QByteArray("[General]\nsound=maybe\n") << "sound is neither";
    QTest::newRow("vibration neither on nor off") << "file" << QByteArray("[General]\nvibration=2\n") << "vibration is neither";
    // 22 bytes of proper settings and 70000 of filler: the size is the reason expected here, not
    // the contents.
    QTest::newRow("too large") << "file" << (QByteArray("[General]\nsound=false\n") + QByteArray(70000, '#'))
                               << "larger than";
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << "named pipe";
    QTest::newRow("a link to a FIFO") << "link to fifo" << QByteArray() << "named pipe";
    QTest::newRow("a dangling link") << "dangling link" << QByteArray() << "leads nowhere";
    QTest::newRow("a folder") << "folder" << QByteArray() << "a folder";
}

void SettingsTest::brokenFileIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QString, why);
    QVERIFY(QDir().mkpath(folder()));
    // The plain "fifo" row puts the FIFO at the settings path itself; for the link row it lies
    // outside the settings folder, with the link leading to it.
    const QString fifo = kind == "fifo" ? path() : dir.path() + "/fifo";
    if (kind == "file")
        Write(path(), contents);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path() + "/inside"));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(dir.path() + "/nothing", path()));
    // Matches both "fifo" and "link to fifo". The remove clears a FIFO from an earlier row, as the
    // outer folder is shared and mkfifo fails on a name that exists.
    if (kind.endsWith("fifo")) {
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    if (kind == "link to fifo")
        QVERIFY(QFile::link(fifo, path()));

    TPlayerSettings s = settings();
    // The FIFO's path goes along so that a load stuck on it can be freed and the test fails
    // instead of hanging.
    QVERIFY2(loadsPromptly(s, fifo), "the load waited on the file");
    QVERIFY(s.Sound());
    QVERIFY(!s.Ghost());
    const QStringList aside = AsideFiles(folder(), "settings.ini");
    QCOMPARE(aside.size(), 1);
    // Only a regular file has bytes to compare; for the other kinds it is enough that one entry
    // was kept.
    if (kind == "file")
        QCOMPARE(Contents(folder() + "/" + aside[0]), contents);
    // exists() follows links and is false for a dangling one even while the link is there, so the
    // link itself is asked about too.
    QVERIFY(!QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink());
    QCOMPARE(warnings.size(), 1);
    // The one line must tell the player which file was bad, where it went, why, and that defaults
    // are in use, without a line break.
    QVERIFY2(warnings[0].contains(path()) && warnings[0].contains(aside[0]) && warnings[0].contains(why)
                 && warnings[0].contains("default settings") && !warnings[0].contains('\n'), qPrintable(warnings[0]));

    s.SetSound(false);     // a new file in its place
    TPlayerSettings again = settings();
    again.Load();
    QVERIFY(!again.Sound());
    // The same list as before: the file just written loads cleanly, and nothing more is moved
    // aside.
    QCOMPARE(AsideFiles(folder(), "settings.ini"), aside);
    QCOMPARE(warnings.size(), 1);
}

// A FIFO in the lock's place must neither block nor stop the settings from being read and saved.
// Load and save are each given a second on a worker thread.
void SettingsTest::aLockThatIsNoFileIsPassedOver()
{
    QVERIFY(QDir().mkpath(folder()));
    Write(path(), "[General]\nsound=false\n");
    const QString lock = path() + ".lock";
    QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    TPlayerSettings s = settings();
    QVERIFY2(loadsPromptly(s, lock), "the load waited on the lock");
    QVERIFY(!s.Sound());     // the file itself was fine
    auto write = std::async(std::launch::async, [&s] { s.SetGhost(true); });
    const bool written = write.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    // Frees a writer stuck on the FIFO, so that wait() returns and the failure is reported by the
    // check after it.
    if (!written)
        ::close(::open(QFile::encodeName(lock).constData(), O_WRONLY));
    write.wait();
    QVERIFY2(written, "the write waited on the lock");
    TPlayerSettings again = settings();
    again.Load();
    QVERIFY(!again.Sound());
    QVERIFY(again.Ghost());
    QVERIFY(QFileInfo(lock).isFile() == false && QFileInfo::exists(lock));     // left alone
    QVERIFY(!warnings.isEmpty());
    QVERIFY2(warnings[0].contains(lock), qPrintable(warnings[0]));
}

void SettingsTest::unwritableFolder()
{
    // A regular file where the folder should be makes saving fail even for root, whom folder
    // permissions would not stop.
    Write(dir.path() + "/tarnwick", "a file where the folder should be");
    TPlayerSettings s = settings();
    s.Load();
    s.SetSound(false);
    s.SetGhost(true);
    QVERIFY(!s.Sound());     // for this run all the same
    QCOMPARE(warnings.size(), 1);     // once, not at every change
    QVERIFY2(warnings[0].contains("cannot be saved"), qPrintable(warnings[0]));
    // init() would not clear this away, since removeRecursively() works on a folder, and later
    // tests need the name for one.
    QFile::remove(dir.path() + "/tarnwick");
}

void SettingsTest::noFolderWithoutAHome()
{
    const QString before = QDir::currentPath();
    // With no folder given, a careless path would be relative to the working folder. Making that
    // the test's own folder lets the listing below show any such file.
    QVERIFY(QDir::setCurrent(dir.path()));
    TPlayerSettings s(QString(), [this](const QString& Line) { warnings << Line; });
    s.Load();
    s.SetSound(false);
    QDir::setCurrent(before);
    QVERIFY(!s.Sound());
    // A FIFO left by brokenFileIsKeptAside does not show here, as QDir lists it only with
    // QDir::System. A plain file left beside the settings folder by an earlier test would.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());     // nothing in the working folder
    QCOMPARE(warnings.size(), 1);
}

void SettingsTest::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("configHome");     // "<unset>": no such variable
    QTest::addColumn<QString>("expected");          // "~": the home folder
    QTest::newRow("absolute") << QByteArray("/srv/conf") << "/srv/conf/tarnwick";
    QTest::newRow("absolute with a trailing slash") << QByteArray("/srv/conf/") << "/srv/conf/tarnwick";
    QTest::newRow("relative is ignored") << QByteArray("conf") << "~/.config/tarnwick";
    QTest::newRow("empty") << QByteArray("") << "~/.config/tarnwick";
    QTest::newRow("unset") << QByteArray("<unset>") << "~/.config/tarnwick";
    QTest::newRow("relative, and no home") << QByteArray("conf") << "<no home>";
}

void SettingsTest::defaultFolder()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
    // Kept apart from the value so that a variable set to nothing is restored as such and not
    // removed.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (configHome == "<unset>")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    if (expected == "<no home>")
        qunsetenv("HOME");
    const QString found = TPlayerSettings::DefaultFolder();
    // HOME must be back before the comparison, because QDir::homePath() reads it to fill in the
    // "~" of the expected path.
    qputenv("HOME", home);
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(found, expected == "<no home>" ? QString() : expected.replace("~", QDir::homePath()));
}

// What a killed write left goes at start, under the lock; the player's own copies stay, whatever their names.
void SettingsTest::leftoversGoAtStart()
{
    QVERIFY(QDir().mkpath(folder()));
    Write(path(), "[General]\nsound=false\n");
    // Cut off in the middle of a line, as a killed write would leave it; its contents must not
    // reach the settings.
    Write(folder() + "/.settings.ini.being-written-Ab12Cd", "[General]\nsou");
    for (const char* own : {"settings.ini.backup", "settings.ini.old001", "settings.ini.2024ab"})
        Write(folder() + "/" + own, "mine");
    TPlayerSettings s = settings();
    s.Load();
    QVERIFY(!s.Sound());
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"settings.ini", "settings.ini.2024ab", "settings.ini.backup", "settings.ini.old001"}));
    QCOMPARE(warnings, QStringList());
}

void SettingsTest::oddTemporaryFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("TMPDIR names a file") << "file";
    QTest::newRow("TMPDIR names nothing") << "missing";
    QTest::newRow("TMPDIR is full") << "full";
}

// The switches never depend on a temporary folder: with none usable the saved ones are read and changed all the same.
void SettingsTest::oddTemporaryFolder()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(folder()));
    Write(path(), "[General]\nsound=false\nghost=true\n");
    const QString tmp = dir.path() + "/tmp-" + kind;
    // For "missing" nothing is made, so TMPDIR then names a path that does not exist.
    if (kind == "file") {
        Write(tmp, "a file");
    } else if (kind == "full") {
        QVERIFY(QDir().mkpath(tmp));
        KeepMountsPrivate();
        if (mount("tmpfs", QFile::encodeName(tmp).constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("no small file system can be mounted here");
        QFile fill(tmp + "/fill");
        // Unbuffered, so every write goes straight to the file system and its result shows when
        // space runs out; a buffer would accept the bytes and hide that.
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Adds 1 KiB at a time until a write comes back short or fails, which means the file
        // system is full.
        while (fill.write(QByteArray(1024, 'x')) == 1024) {
        }
    }
    // Unmounts on every way out from here, a failing check included. The skip above returns before
    // this, when nothing has been mounted.
    const auto unmount = qScopeGuard([&] {
        if (kind == "full")
            umount2(QFile::encodeName(tmp).constData(), MNT_DETACH);
    });
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    TPlayerSettings s = settings();
    s.Load();
    // Read before SetSound changes them, and checked only after TMPDIR is restored, since a
    // failing check returns at once.
    const bool sound = s.Sound(), ghost = s.Ghost();
    s.SetSound(true);
    qputenv("TMPDIR", before);
    QVERIFY(!sound);
    QVERIFY(ghost);
    QCOMPARE(warnings, QStringList());
    QVERIFY(Contents(path()).contains("sound=true") && Contents(path()).contains("ghost=true"));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
