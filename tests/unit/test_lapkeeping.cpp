// SPDX-License-Identifier: MIT
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include "GhostFiles.h"
#include "LapKeeper.h"
#include "RecordStore.h"
#include "test_files.h"

namespace {
int killAt = -1;     // the file call at which this process is killed; -1: none
int calls = 0;
int folderSyncs = 0;     // of the folder itself, after a rename in it

void Step()
{
    if (calls++ == killAt)
        std::raise(SIGKILL);
}

TGhostPath PathOf(double Left)
{
    TGhostPath path;
    path.Add({0, Left, 346, Left + 14, 329});
    path.Add({1000, Left, 246, Left + 14, 229});
    return path;
}

const TLap OldBest{"2026-12-22T16:30:00", 0, 20000, 1400, false};
const TLap NewBest{"2026-12-22T16:35:00", 0, 19000, 1380, false};
}

// Each rename and sync of the stores' writes comes here first, so that the test can kill the game at any of them.
extern "C" int rename(const char* From, const char* To) noexcept
{
    Step();
    return int(syscall(SYS_renameat2, AT_FDCWD, From, AT_FDCWD, To, 0));
}

extern "C" int fsync(int Fd)
{
    Step();
    struct stat s {};
    if (fstat(Fd, &s) == 0 && S_ISDIR(s.st_mode))
        ++folderSyncs;
    return int(syscall(SYS_fsync, Fd));
}

class LapKeepingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList warnings;
    QString folder() const { return dir.path() + "/tarnwick"; }
    TRecordStore records() { return TRecordStore(folder(), [this](const QString& L) { warnings << L; }); }
    TGhostFiles ghosts() { return TGhostFiles(folder(), [this](const QString& L) { warnings << L; }); }
    QStringList paths() const { return QDir(folder()).entryList({"*ghost-*"}, QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QDir(folder()).removeRecursively();
        warnings.clear();
    }
    void aNewBestIsKeptWithItsPath();
    void aKillAtEveryStepKeepsLapAndPathTogether();
    void forgetTakesBoth();
    void theFolderIsSyncedAfterEachRename();
};

void LapKeepingTest::aNewBestIsKeptWithItsPath()
{
    TRecordStore store = records();
    TGhostFiles files = ghosts();
    store.Load();
    QCOMPARE(KeepFinishedLap(store, &files, OldBest, PathOf(504)), TKept::BestWithPath);
    QCOMPARE(KeepFinishedLap(store, &files, {"2026-12-22T16:32:00", 0, 25000, 1300, false}, PathOf(1)), TKept::Lap);
    QCOMPARE(KeepFinishedLap(store, &files, {"2026-12-22T16:33:00", 0, 15000, 1300, true}, PathOf(2)), TKept::Lap);
    QCOMPARE(KeepFinishedLap(store, &files, NewBest, PathOf(600)), TKept::BestWithPath);
    QCOMPARE(paths(), QStringList{QFileInfo(files.Path(NewBest)).fileName()});     // the previous best's went with it
    QCOMPARE(ghosts().Load(NewBest)->Places(), PathOf(600).Places());
    QCOMPARE(warnings, QStringList());
}

// The game is killed at each rename and sync of a new best lap's write in turn: whenever it stops, the next start
// finds the best lap of the records with its own path, and no path of a lap that is not the best.
void LapKeepingTest::aKillAtEveryStepKeepsLapAndPathTogether()
{
    int killedAt = 0;
    for (;; ++killedAt) {
        QVERIFY2(killedAt < 100, "the write never ended");
        QDir(folder()).removeRecursively();
        {
            TRecordStore store = records();
            TGhostFiles files = ghosts();
            store.Load();
            QCOMPARE(KeepFinishedLap(store, &files, OldBest, PathOf(504)), TKept::BestWithPath);
        }
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            TRecordStore store = records();
            TGhostFiles files = ghosts();
            store.KeepWith(&files);
            store.Load();
            calls = 0;
            killAt = killedAt;
            KeepFinishedLap(store, &files, NewBest, PathOf(600));
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        TRecordStore store = records();
        TGhostFiles files = ghosts();
        store.KeepWith(&files);
        store.Load();
        const std::optional<TLap> best = BestLap(store.Laps(), 0);
        const QString at = QString("killed at file call %1").arg(killedAt);
        QVERIFY2(best == OldBest || best == NewBest, qPrintable(at));
        QVERIFY2(files.Load(*best), qPrintable(at + ": the best lap has no path"));
        QCOMPARE(files.Load(*best)->Places(), PathOf(*best == NewBest ? 600 : 504).Places());
        QVERIFY2(paths() == QStringList{QFileInfo(files.Path(*best)).fileName()},
                 qPrintable(at + ": " + paths().join(", ")));
        if (WIFEXITED(status)) {
            QCOMPARE(*best, NewBest);
            break;
        }
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    QVERIFY2(killedAt >= 4, qPrintable(QString("only %1 file calls seen").arg(killedAt)));     // two files' rename and sync
    QCOMPARE(warnings, QStringList());
}

void LapKeepingTest::forgetTakesBoth()
{
    TRecordStore store = records();
    TGhostFiles files = ghosts();
    store.Load();
    KeepFinishedLap(store, &files, OldBest, PathOf(504));
    KeepFinishedLap(store, &files, {"2026-12-22T16:31:00", 2, 30000, 1500, false}, PathOf(400));
    QCOMPARE(paths().size(), 2);
    QVERIFY(ForgetLaps(store, &files));
    QCOMPARE(paths(), QStringList());
    TRecordStore again = records();
    again.Load();
    QVERIFY(again.Laps().empty());
}

// A rename reaches the disk with its folder only: a power cut right after a lap must not take it back.
void LapKeepingTest::theFolderIsSyncedAfterEachRename()
{
    TRecordStore store = records();
    TGhostFiles files = ghosts();
    store.Load();
    folderSyncs = 0;
    QCOMPARE(KeepFinishedLap(store, &files, OldBest, PathOf(504)), TKept::BestWithPath);
    QCOMPARE(folderSyncs, 2);     // the path's and the records'
    KeepFinishedLap(store, &files, {"2026-12-22T16:32:00", 0, 25000, 1300, false}, PathOf(1));
    QCOMPARE(folderSyncs, 3);
}

QTEST_GUILESS_MAIN(LapKeepingTest)
#include "test_lapkeeping.moc"
