/*
 * Checks the lap history in two parts: the functions that turn a list of laps into best values and
 * text, and TRecordStore, which keeps the laps in records.json. Stores made by store() share one
 * real temporary folder and one list of warnings, so several of them can stand for several running
 * copies, and a test can count what all of them reported. The usual path is to load a store, add
 * laps and read the file back through a fresh store or as raw bytes. Folder and warnings are
 * emptied before each test function and each data row.
 */
#include <QtTest>

#include "LapRecords.h"
#include "RecordStore.h"
#include "RecordsTable.h"

Q_DECLARE_METATYPE(std::vector<TLap>)
Q_DECLARE_METATYPE(TBest)

namespace {
// The time stamp is fixed, so two laps made here from the same numbers compare equal, however far
// apart the calls are.
TLap Lap(int BugSize, long long TimeMs, int Distance, bool Penalty = false)
{
    return {"2026-12-22T16:30:00", BugSize, TimeMs, Distance, Penalty};
}

QByteArray Contents(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces a file that exists, since WriteOnly truncates, but does not make its folder: callers
// must do that first.
void Write(const QString& Path, const QByteArray& Data)
{
    QFile f(Path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(Data), Data.size());
}

// Returns bare names, so callers put the folder in front. AllEntries matters because a folder
// called records.json can be set aside too.
QStringList AsideFiles(const QString& Folder)
{
    return QDir(Folder).entryList({"records.json.unreadable-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}
}

// QCOMPARE finds this overload through the type of its argument, which is why it stands outside
// the unnamed namespace. TBest{2, 1, 30000, 1500, 1500} reads "laps 2, with penalty 1, best 30000
// ms at 1500 px, shortest 1500 px".
char* toString(const TBest& B)
{
    const QString text = QString("laps %1, with penalty %2, best %3 ms at %4 px, shortest %5 px")
                             .arg(B.Laps).arg(B.PenaltyLaps)
                             .arg(B.BestTimeMs ? QString::number(*B.BestTimeMs) : "none").arg(B.BestTimeDistance)
                             .arg(B.ShortestDistance ? QString::number(*B.ShortestDistance) : "none");
    // QTest releases the returned text with delete[], which matches the allocation made by
    // qstrdup.
    return qstrdup(text.toUtf8().constData());
}

class RecordsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Filled by every store that store() makes, including the one inside onDisk(), so a count
    // taken after onDisk() covers that read too.
    QStringList warnings;
    QString folder() const { return dir.path() + "/tarnwick"; }
    TRecordStore store() { return TRecordStore(folder(), [this](const QString& Line) { warnings << Line; }); }
    // Reads through a new store, so the answer comes from the file and not from the memory of the
    // stores under test. LeaveBroken keeps this look from moving a file it cannot read.
    std::vector<TLap> onDisk()
    {
        TRecordStore s = store();
        s.Load(TRecordStore::LeaveBroken);
        return s.Laps();
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QDir(folder()).removeRecursively();
        warnings.clear();
    }

    void bestPerBugSize_data();
    void bestPerBugSize();
    void clockText_data();
    void clockText();
    void tableText();

    void roundTrip();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void asideNeverOverwritesAnEarlierOne();
    void onlyLookingLeavesABrokenFileAlone();
    void unwritableFolder();
    void leftoverTemporaryFileKeepsEveryLap();
    void forget();
    void twoCopiesKeepEachOthersLaps();
    void forgetInOneCopyHoldsForTheOther();
    void fileBrokenBetweenTwoLaps();
    void lapWrittenWhileAnotherCopyHoldsTheLock();
};

// TBest holds the laps, the laps with penalty, the best time, the distance of that best lap and
// the shortest distance. bugSize picks the entry to compare: 0 is Easy, 1 Harder and 2 Expert.
void RecordsTest::bestPerBugSize_data()
{
    QTest::addColumn<std::vector<TLap>>("laps");
    QTest::addColumn<int>("bugSize");
    QTest::addColumn<TBest>("best");
    QTest::newRow("empty history") << std::vector<TLap>{} << 0 << TBest{};
    QTest::newRow("one lap with penalty: counted, no best")
        << std::vector<TLap>{Lap(0, 601000, 25, true)} << 0 << TBest{1, 1, std::nullopt, 0, std::nullopt};
    QTest::newRow("a faster lap with penalty never beats a clean one")
        << std::vector<TLap>{Lap(1, 30000, 1500), Lap(1, 5000, 300, true)} << 1 << TBest{2, 1, 30000, 1500, 1500};
    QTest::newRow("best time and shortest distance from different laps")
        << std::vector<TLap>{Lap(0, 20000, 1400), Lap(0, 25000, 1200), Lap(0, 22000, 1300)} << 0
        << TBest{3, 0, 20000, 1400, 1200};
    // The 1350 px lap stands in the middle, so taking simply the first or the last of equal times
    // fails.
    QTest::newRow("equal times: the shorter distance")
        << std::vector<TLap>{Lap(2, 20000, 1400), Lap(2, 20000, 1350), Lap(2, 20000, 1380)} << 2
        << TBest{3, 0, 20000, 1350, 1350};
    // Both laps show as 00:19. In whole seconds they would tie and the shorter distance would pick
    // 19900; in milliseconds 19100 wins with its 1400 px.
    QTest::newRow("within one shown second the milliseconds decide")
        << std::vector<TLap>{Lap(0, 19900, 1300), Lap(0, 19100, 1400)} << 0 << TBest{2, 0, 19100, 1400, 1300};
    QTest::newRow("each Bug Size on its own: Harder untouched by the others")
        << std::vector<TLap>{Lap(0, 20000, 1400), Lap(2, 40000, 1500, true)} << 1 << TBest{};
    QTest::newRow("each Bug Size on its own: Expert")
        << std::vector<TLap>{Lap(0, 20000, 1400), Lap(2, 40000, 1500), Lap(2, 9000, 900, true)} << 2
        << TBest{2, 1, 40000, 1500, 1500};
}

void RecordsTest::bestPerBugSize()
{
    QFETCH(std::vector<TLap>, laps);
    QFETCH(int, bugSize);
    QFETCH(TBest, best);
    QCOMPARE(BestPerBugSize(laps)[bugSize], best);
}

// The text has two fields below an hour and three from 3600000 ms on, and the hours do not wrap at
// 24: 90061 s are 25 h, 1 min and 1 s.
void RecordsTest::clockText_data()
{
    QTest::addColumn<long long>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "00:00";
    QTest::newRow("seconds are cut, not rounded") << 19999LL << "00:19";
    QTest::newRow("the ten-minute penalty") << 619000LL << "10:19";
    QTest::newRow("just under an hour") << 3599999LL << "59:59";
    QTest::newRow("an hour") << 3600000LL << "01:00:00";
    QTest::newRow("past a day the hours go on") << 90061000LL << "25:01:01";
}

void RecordsTest::clockText()
{
    QFETCH(long long, ms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ClockText(ms)), text);
}

void RecordsTest::tableText()
{
    const QString expected = "Bug Size  Best time  Distance  Shortest distance  Laps  With penalty\n"
                             "Easy      -          -         -                  1     1\n"
                             "Harder    00:19      1370      1290               2     0\n"
                             "Expert    -          -         -                  0     0\n";
    QCOMPARE(RecordsText({Lap(0, 600000, 25, true), Lap(1, 19500, 1370), Lap(1, 21000, 1290)}), expected);
}

void RecordsTest::roundTrip()
{
    const std::vector<TLap> laps{{"2026-12-22T16:30:00", 0, 601000, 25, true},
                                 {"2026-12-23T09:05:59", 2, 19123, 1370, false}};
    {
        TRecordStore first = store();
        first.Load();
        QVERIFY(first.Laps().empty());
        for (const TLap& lap : laps)
            first.Add(lap);
    }
    // The raw JSON is checked too, because a writer and a reader changed together would still
    // agree while files saved earlier became unreadable.
    const QJsonObject saved = QJsonDocument::fromJson(Contents(folder() + "/records.json")).object();
    QCOMPARE(saved.value("version").toInt(), 1);
    QCOMPARE(saved.value("laps").toArray().at(1).toObject().value("bugSize").toString(), QString("Expert"));
    TRecordStore second = store();
    second.Load();
    QCOMPARE(second.Laps(), laps);
    QCOMPARE(warnings, QStringList());
}

void RecordsTest::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("contents");     // "<folder>": records.json is a folder
    QTest::addColumn<QString>("why");
    QTest::newRow("corrupt") << QByteArray("{\"version\": 1, \"laps\": [{\"when\": ") << "cannot be understood";
    QTest::newRow("empty") << QByteArray() << "cannot be understood";
    QTest::newRow("not a list of laps") << QByteArray("[1, 2, 3]") << "cannot be understood";
    QTest::newRow("a lap of an unknown Bug Size")
        << QByteArray(R"({"version": 1, "laps": [{"when": "2026-12-22T16:30:00", "bugSize": "Giant",)"
                      R"( "timeMs": 19000, "distance": 1370, "penalty": false}]})")
        << "cannot be understood";
    QTest::newRow("a lap of negative time")
        << QByteArray(R"({"version": 1, "laps": [{"when": "2026-12-22T16:30:00", "bugSize": "Easy",)"
                      R"( "timeMs": -5, "distance": 1370, "penalty": false}]})")
        << "cannot be understood";
    // Valid JSON, but overwriting it would lose what the newer version had stored, so it is kept
    // aside like a broken file.
    QTest::newRow("newer version") << QByteArray(R"({"version": 2, "laps": [], "ghosts": {}})") << "newer version";
    QTest::newRow("a folder") << QByteArray("<folder>") << "is a folder";
}

void RecordsTest::brokenFileIsKeptAside()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, why);
    const QString path = folder() + "/records.json";
    QVERIFY(QDir().mkpath(folder()));
    const bool isFolder = contents == "<folder>";
    if (isFolder) {
        QVERIFY(QDir().mkpath(path));
        Write(path + "/inside", "kept");
    } else {
        Write(path, contents);
    }

    TRecordStore s = store();
    s.Load();
    QVERIFY(s.Laps().empty());
    const QStringList aside = AsideFiles(folder());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = folder() + "/" + aside[0];
    QCOMPARE(Contents(isFolder ? asidePath + "/inside" : asidePath), isFolder ? QByteArray("kept") : contents);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains(asidePath) && warnings[0].contains(why)
                 && !warnings[0].contains('\n'), qPrintable(warnings[0]));

    // Setting the file aside must leave a working store: the next lap is saved, and neither a
    // second file aside nor a second warning appears.
    s.Add(Lap(0, 20000, 1400));
    TRecordStore again = store();
    again.Load();
    QCOMPARE(again.Laps().size(), size_t(1));
    QCOMPARE(AsideFiles(folder()), aside);
    QCOMPARE(warnings.size(), 1);
}

// Three broken files are set aside in quick succession. If a name were used twice, an earlier file
// would be replaced and fewer than three contents would be found.
void RecordsTest::asideNeverOverwritesAnEarlierOne()
{
    const QString path = folder() + "/records.json";
    QVERIFY(QDir().mkpath(folder()));
    for (const QByteArray& broken : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        Write(path, broken);
        TRecordStore s = store();
        s.Load();
    }
    QStringList kept;
    for (const QString& name : AsideFiles(folder()))
        kept << Contents(folder() + "/" + name);
    kept.sort();
    QCOMPARE(kept, (QStringList{"first", "second", "third"}));
}

void RecordsTest::onlyLookingLeavesABrokenFileAlone()
{
    const QString path = folder() + "/records.json";
    QVERIFY(QDir().mkpath(folder()));
    Write(path, "{not json");
    TRecordStore s = store();
    s.Load(TRecordStore::LeaveBroken);
    // After a load with LeaveBroken even Add() must not touch the file, since writing would
    // replace the contents that were to stay.
    s.Add(Lap(0, 20000, 1400));
    QCOMPARE(Contents(path), QByteArray("{not json"));
    QVERIFY(AsideFiles(folder()).isEmpty());
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains("left as it is"), qPrintable(warnings[0]));
}

void RecordsTest::unwritableFolder()
{
    // A file where the data folder's parent should be: no folder can be made there, not even by root.
    Write(dir.path() + "/blocked", "a file");
    // store() is tied to folder(), so this store is built by hand with a path that runs through a
    // plain file.
    TRecordStore s(dir.path() + "/blocked/tarnwick", [this](const QString& Line) { warnings << Line; });
    s.Load();
    QCOMPARE(warnings, QStringList());
    // Both saves fail, yet the laps stay in memory, and the two failures give one warning between
    // them.
    s.Add(Lap(0, 20000, 1400));
    s.Add(Lap(0, 21000, 1300, true));
    QCOMPARE(s.Laps().size(), size_t(2));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(dir.path() + "/blocked/tarnwick/records.json"), qPrintable(warnings[0]));
    QCOMPARE(Contents(dir.path() + "/blocked"), QByteArray("a file"));
}

void RecordsTest::leftoverTemporaryFileKeepsEveryLap()
{
    {
        TRecordStore s = store();
        s.Load();
        s.Add(Lap(0, 20000, 1400));
        s.Add(Lap(1, 30000, 1500));
    }
    // A write killed before its rename leaves a partial temporary file beside the intact one.
    Write(folder() + "/records.json.Kx81pQ", R"({"version": 1, "laps": [{"when": "2026-12-22)");
    TRecordStore s = store();
    s.Load();
    QCOMPARE(s.Laps().size(), size_t(2));
    s.Add(Lap(2, 40000, 1600));
    TRecordStore again = store();
    again.Load();
    QCOMPARE(again.Laps(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600)}));
    QCOMPARE(warnings, QStringList());
}

void RecordsTest::forget()
{
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    QVERIFY(s.Forget());
    QVERIFY(s.Laps().empty());
    TRecordStore again = store();
    again.Load();
    QVERIFY(again.Laps().empty());
    // Forgetting leaves a valid file behind, not a missing one: toInt() would give 0 if the file
    // or the version were gone.
    QCOMPARE(QJsonDocument::fromJson(Contents(folder() + "/records.json")).object().value("version").toInt(), 1);
}

void RecordsTest::twoCopiesKeepEachOthersLaps()
{
    // Both stores load while there is no file, so each Add() has to take in what the other has
    // saved since. The file grows from one lap to four in the order of the calls.
    TRecordStore a = store(), b = store();
    a.Load();
    b.Load();
    const std::vector<TLap> laps{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600, true), Lap(0, 21000, 1300)};
    a.Add(laps[0]);
    b.Add(laps[1]);
    a.Add(laps[2]);
    b.Add(laps[3]);
    QCOMPARE(onDisk(), laps);
    QCOMPARE(b.Laps(), laps);
    // a last read the file at the third lap, and nothing refreshes it between its own calls, so it
    // does not know the fourth.
    QCOMPARE(a.Laps(), std::vector<TLap>(laps.begin(), laps.begin() + 3));
    QCOMPARE(warnings, QStringList());
}

void RecordsTest::forgetInOneCopyHoldsForTheOther()
{
    TRecordStore a = store(), b = store();
    a.Load();
    b.Load();
    a.Add(Lap(0, 20000, 1400));
    b.Add(Lap(1, 30000, 1500));
    a.Add(Lap(2, 40000, 1600));
    QVERIFY(b.Forget());
    QVERIFY(onDisk().empty());
    // By now a holds three laps in memory that are already saved. Writing them back would undo the
    // Forget() of b, so for saved laps the file decides and a drops them.
    a.Add(Lap(0, 19000, 1200));
    QCOMPARE(onDisk(), std::vector<TLap>{Lap(0, 19000, 1200)});
    QCOMPARE(a.Laps(), std::vector<TLap>{Lap(0, 19000, 1200)});
    QCOMPARE(warnings, QStringList());
}

void RecordsTest::fileBrokenBetweenTwoLaps()
{
    const QString path = folder() + "/records.json";
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    Write(path, "{\"version\": 1, \"laps\": [");
    // The file was intact at the last save, so the break is found during Add(). The new file holds
    // the new lap alone; the first lap, saved before, is not written again from memory.
    s.Add(Lap(1, 30000, 1500));
    const QStringList aside = AsideFiles(folder());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(Contents(folder() + "/" + aside[0]), QByteArray("{\"version\": 1, \"laps\": ["));
    QCOMPARE(onDisk(), std::vector<TLap>{Lap(1, 30000, 1500)});
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains(folder() + "/" + aside[0]), qPrintable(warnings[0]));
}

void RecordsTest::lapWrittenWhileAnotherCopyHoldsTheLock()
{
    TRecordStore s = store();
    s.Load();
    s.Add(Lap(0, 20000, 1400));
    {
        // A second QLockFile stands for another running copy, so it has to use the very name the
        // store locks. tryLock(0) does not wait, and the lock is released at the end of this
        // block.
        QLockFile other(folder() + "/records.json.lock");
        QVERIFY(other.tryLock(0));
        s.Add(Lap(1, 30000, 1500));
    }
    QCOMPARE(s.Laps().size(), size_t(2));
    QCOMPARE(onDisk(), std::vector<TLap>{Lap(0, 20000, 1400)});
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("records.json.lock"), qPrintable(warnings[0]));
    // The next Add() writes the waiting lap as well, ahead of the new one. Unlike the laps dropped
    // after a Forget(), it was never in the file, so it must not be lost.
    s.Add(Lap(2, 40000, 1600));
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600)}));
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
