// SPDX-License-Identifier: MIT
#include <QtTest>

#include "LapRecords.h"
#include "RecordStore.h"
#include "RecordsTable.h"
#include "records_folder.h"
#include "test_files.h"

// Checks the lap history in two layers. The calculations on plain vectors of laps (bests, ranking,
// progress, folding, texts) run mostly from data tables, and the metatypes declared here let their
// types travel as table columns. TRecordStore is then tested against real files: a test loads a
// store, adds laps, and reads the result back through a second store, onDisk() or the raw JSON.
// All store tests share the fixture's folder and its list of warnings, so the number of warnings
// is checked as closely as the laps. Load comes before the first Add in each of them.
Q_DECLARE_METATYPE(std::vector<TLap>)
Q_DECLARE_METATYPE(TBest)
Q_DECLARE_METATYPE(std::vector<TProgressPoint>)
Q_DECLARE_METATYPE(TFolded)

namespace {
// The date is the same for each lap made here, so laps equal in the other fields compare equal as
// a whole, and the date cannot decide a ranking by accident.
TLap Lap(int BugSize, long long TimeMs, int Distance, bool Penalty = false)
{
    return {"2026-12-22T16:30:00", BugSize, TimeMs, Distance, Penalty};
}

// For the cases in which the date itself decides the order.
TLap LapAt(const char* When, int BugSize, long long TimeMs, int Distance, bool Penalty = false)
{
    return {When, BugSize, TimeMs, Distance, Penalty};
}

// The laps' times, in the order given.
QList<long long> Times(const std::vector<TLap>& Laps)
{
    QList<long long> times;
    for (const TLap& lap : Laps)
        times << lap.TimeMs;
    return times;
}

// Gives bare names, without the folder. The filter takes folders and special files too, because
// what was set aside under the name records.json may itself have been a folder.
QStringList AsideFiles(const QString& Folder)
{
    return QDir(Folder).entryList({"records.json.unreadable-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}
}

// QCOMPARE finds this by overload and prints its text when two TBest values differ. QtTest
// releases the result with delete[], hence qstrdup. An absent time or distance prints as "none",
// so that it cannot be mistaken for zero.
char* toString(const TBest& B)
{
    const QString text = QString("laps %1, with penalty %2, best %3 ms at %4 px, shortest %5 px")
                             .arg(B.Laps).arg(B.PenaltyLaps)
                             .arg(B.BestTimeMs ? QString::number(*B.BestTimeMs) : "none").arg(B.BestTimeDistance)
                             .arg(B.ShortestDistance ? QString::number(*B.ShortestDistance) : "none");
    return qstrdup(text.toUtf8().constData());
}

class RecordsTest : public QObject, RecordsFolder {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before each data row. The exact
    // counts of files and warnings below depend on starting anew each time.
    void init() { freshFolder(false); }

    void bestPerBugSize_data();
    void bestPerBugSize();
    void rankedLaps_data();
    void rankedLaps();
    void progress_data();
    void progress();
    void foldOldLaps_data();
    void foldOldLaps();
    void foldedLapsStillCount();
    void clockText_data();
    void clockText();
    void tableText();

    void roundTrip();
    void fileOfTodaysFormatLosesNoLap();
    void manyLapsFoldedWhenWritten();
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

// The expected TBest lists, in order, all laps, laps with penalty, the best time in ms, the
// distance of that best lap, and the shortest distance.
void RecordsTest::bestPerBugSize_data()
{
    QTest::addColumn<std::vector<TLap>>("laps");
    QTest::addColumn<int>("bugSize");
    QTest::addColumn<TBest>("best");
    QTest::newRow("empty history") << std::vector<TLap>{} << 0 << TBest{};
    // The lap raises both counts to 1 but gives neither a best time nor a shortest distance. Those
    // stay nullopt, and the distance beside the missing best is 0.
    QTest::newRow("one lap with penalty: counted, no best")
        << std::vector<TLap>{Lap(0, 601000, 25, true)} << 0 << TBest{1, 1, std::nullopt, 0, std::nullopt};
    // The lap with penalty is ahead in both respects, 5000 ms against 30000 and 300 px against
    // 1500, yet it only adds to the counts.
    QTest::newRow("a faster lap with penalty never beats a clean one")
        << std::vector<TLap>{Lap(1, 30000, 1500), Lap(1, 5000, 300, true)} << 1 << TBest{2, 1, 30000, 1500, 1500};
    // The best time 20000 carries its own lap's distance 1400, while the shortest distance 1200
    // comes from the lap of 25000 ms.
    QTest::newRow("best time and shortest distance from different laps")
        << std::vector<TLap>{Lap(0, 20000, 1400), Lap(0, 25000, 1200), Lap(0, 22000, 1300)} << 0
        << TBest{3, 0, 20000, 1400, 1200};
    // The winner, 1350, stands in the middle of the list, so keeping simply the first or the last
    // of equal times would fail.
    QTest::newRow("equal times: the shorter distance")
        << std::vector<TLap>{Lap(2, 20000, 1400), Lap(2, 20000, 1350), Lap(2, 20000, 1380)} << 2
        << TBest{3, 0, 20000, 1350, 1350};
    // Both times read 00:19 once cut to seconds. The lap of 19100 ms must still win, although the
    // other one is shorter.
    QTest::newRow("within one shown second the milliseconds decide")
        << std::vector<TLap>{Lap(0, 19900, 1300), Lap(0, 19100, 1400)} << 0 << TBest{2, 0, 19100, 1400, 1300};
    // Asks for Bug Size 1 while the laps are of 0 and 2, so even the counts must stay zero.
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
    // The result is indexed by the Bug Size's number: 0 is Easy, 1 Harder, 2 Expert. Without a
    // second argument no folded laps are counted.
    QCOMPARE(BestPerBugSize(laps)[bugSize], best);
}

void RecordsTest::rankedLaps_data()
{
    QTest::addColumn<std::vector<TLap>>("laps");
    QTest::addColumn<int>("bugSize");
    QTest::addColumn<std::vector<TLap>>("ranked");
    // Each key decides once. The lap d wins by one millisecond despite the longest distance and
    // the latest date; a, b and c tie on time, where 1350 px beats the 1400 of a; b and c tie on
    // both, so the earlier day puts c first.
    const TLap a = LapAt("2026-12-22T10:00:00", 0, 20000, 1400), b = LapAt("2026-12-22T11:00:00", 0, 20000, 1350),
               c = LapAt("2026-12-21T09:00:00", 0, 20000, 1350), d = LapAt("2026-12-22T12:00:00", 0, 19999, 1500);
    QTest::newRow("no laps") << std::vector<TLap>{} << 0 << std::vector<TLap>{};
    QTest::newRow("by time, then the shorter distance, then the earlier date, whatever the order run")
        << std::vector<TLap>{a, b, c, d} << 0 << std::vector<TLap>{d, c, b, a};
    QTest::newRow("laps equal in all three keep the order run")
        << std::vector<TLap>{Lap(1, 30000, 1500), Lap(1, 30000, 1500), Lap(1, 29000, 1600)} << 1
        << std::vector<TLap>{Lap(1, 29000, 1600), Lap(1, 30000, 1500), Lap(1, 30000, 1500)};
    // Each lap that must be left out is faster than the one that stays, so a missing filter would
    // show at the top of the ranking.
    QTest::newRow("laps with penalty and other Bug Sizes are not ranked")
        << std::vector<TLap>{Lap(2, 25000, 1500), Lap(2, 5000, 300, true), Lap(0, 10000, 900), Lap(1, 9000, 800)} << 2
        << std::vector<TLap>{Lap(2, 25000, 1500)};
    // Twelve times in no order. Sorted they run from 22 to 40 seconds, and the two beyond the
    // tenth place, 39 and 40, must fall off.
    std::vector<TLap> twelve;
    for (long long t : {31, 25, 40, 22, 28, 35, 24, 39, 26, 30, 23, 33})
        twelve.push_back(Lap(0, t * 1000, 1400));
    QTest::newRow("the ten best of twelve")
        << twelve << 0
        << std::vector<TLap>{Lap(0, 22000, 1400), Lap(0, 23000, 1400), Lap(0, 24000, 1400), Lap(0, 25000, 1400),
                             Lap(0, 26000, 1400), Lap(0, 28000, 1400), Lap(0, 30000, 1400), Lap(0, 31000, 1400),
                             Lap(0, 33000, 1400), Lap(0, 35000, 1400)};
}

void RecordsTest::rankedLaps()
{
    QFETCH(std::vector<TLap>, laps);
    QFETCH(int, bugSize);
    QFETCH(std::vector<TLap>, ranked);
    QCOMPARE(RankedLaps(laps, bugSize), ranked);
}

void RecordsTest::progress_data()
{
    QTest::addColumn<std::vector<TLap>>("laps");
    QTest::addColumn<std::vector<TProgressPoint>>("points");
    QTest::newRow("no clean lap") << std::vector<TLap>{Lap(0, 601000, 25, true)} << std::vector<TProgressPoint>{};
    // Seven laps give five points: the lap with penalty and the lap of Bug Size 2 are passed over.
    // Each point pairs a lap's time with the best up to and including it, so 35000 stands beside
    // 31000, the best already set before it.
    QTest::newRow("the order run, the best so far beside each")
        << std::vector<TLap>{Lap(0, 40000, 1500), Lap(0, 45000, 1500), Lap(0, 31000, 1400), Lap(0, 600500, 30, true),
                             Lap(2, 10000, 900), Lap(0, 35000, 1300), Lap(0, 29000, 1450)}
        << std::vector<TProgressPoint>{{40000, 40000}, {45000, 40000}, {31000, 31000}, {35000, 31000}, {29000, 29000}};
}

void RecordsTest::progress()
{
    QFETCH(std::vector<TLap>, laps);
    QFETCH(std::vector<TProgressPoint>, points);
    QCOMPARE(ProgressOf(laps, 0), points);
}

// Folding drops old laps from the list and keeps only their number. Each pair in TFolded is the
// laps folded and how many of those had a penalty, one pair per Bug Size in the order Easy,
// Harder, Expert.
void RecordsTest::foldOldLaps_data()
{
    QTest::addColumn<std::vector<TLap>>("laps");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QList<long long>>("left");     // the times of the laps left, in the order run
    QTest::addColumn<TFolded>("folded");
    std::vector<TLap> easy;
    // Oldest first: a slow lap, a lap with penalty, the shortest but slowest lap, then eleven laps of 20..30 s.
    easy.push_back(Lap(0, 50000, 1500));
    easy.push_back(Lap(0, 600000, 20, true));
    easy.push_back(Lap(0, 60000, 1000));
    // Eleven laps, one more than the ranking holds: 20 to 29 s are the ten best, and the lap of 30
    // s is left as an ordinary one that may be folded.
    for (long long t = 30; t >= 20; --t)
        easy.push_back(Lap(0, t * 1000, 1400));
    // By index: 0 is the slow lap, 1 the one with penalty, 2 the shortest, 3 the lap of 30 s, and
    // 4 to 13 the ten best. The expected lists below are cut from this one.
    QList<long long> all = Times(easy);
    QTest::newRow("within the bound nothing is folded") << easy << 14 << all << TFolded{};
    // Fourteen laps with a bound of 12 leave two to go. The oldest two are neither ranked nor the
    // shortest, and one of them has a penalty, hence {2, 1}.
    QTest::newRow("the two oldest folded; the shortest lap stays") << easy << 12 << all.mid(2) << TFolded{{{2, 1}, {}, {}}};
    QList<long long> rest = all.mid(2);
    // A third lap has to go. The next oldest, 60 s, is protected as the shortest, so the choice
    // falls on the one after it.
    rest.removeAt(1);     // 30 s: not among the ten best
    QTest::newRow("beyond them the oldest unranked") << easy << 11 << rest << TFolded{{{3, 1}, {}, {}}};
    // A bound of 1 would ask for thirteen laps to go, but only three are unprotected. Eleven stay:
    // the shortest and the ten best, so the bound may be exceeded.
    QTest::newRow("never the ten best nor the shortest, however small the bound")
        << easy << 1 << all.mid(2, 1) + all.mid(4) << TFolded{{{3, 1}, {}, {}}};
    // Harder has two laps, both with penalty, and the older one goes. Expert loses its lap with
    // penalty and keeps its clean one. The laps of the two sizes alternate, so the order of those
    // left is checked as well.
    std::vector<TLap> mixed{Lap(1, 40000, 1500, true), Lap(2, 41000, 1500, true), Lap(1, 42000, 1500, true),
                            Lap(2, 43000, 1500)};
    QTest::newRow("each Bug Size against its own bound")
        << mixed << 1 << QList<long long>{42000, 43000} << TFolded{{{}, {1, 1}, {1, 1}}};
}

void RecordsTest::foldOldLaps()
{
    QFETCH(std::vector<TLap>, laps);
    QFETCH(int, keep);
    QFETCH(QList<long long>, left);
    QFETCH(TFolded, folded);
    TFolded counted{};
    // Works in place: the folded laps are taken out of the vector and added to the counts passed
    // in, which start at zero here.
    FoldOldLaps(laps, counted, keep);
    QCOMPARE(Times(laps), left);
    QCOMPARE(counted, folded);
}

// Folded laps enter the counts only: 2 listed and 4000 folded make 4002, and 1 with penalty and
// 1000 folded make 1001. Best time and shortest distance come from listed laps alone, which is why
// folding has to spare the laps that hold them. Expert, with 7 folded and none listed, has a count
// but no best.
void RecordsTest::foldedLapsStillCount()
{
    const std::vector<TLap> laps{Lap(0, 20000, 1400), Lap(0, 600000, 20, true)};
    QCOMPARE(BestPerBugSize(laps, TFolded{{{4000, 1000}, {}, {7, 0}}})[0], (TBest{4002, 1001, 20000, 1400, 1400}));
    QCOMPARE(BestPerBugSize(laps, TFolded{{{4000, 1000}, {}, {7, 0}}})[2], (TBest{7, 0, std::nullopt, 0, std::nullopt}));
}

void RecordsTest::clockText_data()
{
    QTest::addColumn<long long>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "00:00";
    QTest::newRow("seconds are cut, not rounded") << 19999LL << "00:19";
    // Minutes are not carried into an hours part until a full hour is reached.
    QTest::newRow("the ten-minute penalty") << 619000LL << "10:19";
    QTest::newRow("just under an hour") << 3599999LL << "59:59";
    QTest::newRow("an hour") << 3600000LL << "01:00:00";
    // 90061 seconds are 25 hours, 1 minute and 1 second. There is no part for days.
    QTest::newRow("past a day the hours go on") << 90061000LL << "25:01:01";
}

void RecordsTest::clockText()
{
    QFETCH(long long, ms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ClockText(ms)), text);
}

// Easy's only lap has a penalty, so it is counted in both columns but leaves dashes for the bests.
// Harder shows 19500 ms cut to 00:19, with the distance of that lap, and the shortest distance
// from its slower lap. Expert has a row without any lap.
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
        // This store lives in a block of its own, so that it is gone before the second one loads:
        // what the second finds can only have come from the file.
        TRecordStore first = store();
        first.Load();
        // A missing file is a normal first start. The laps are empty, and the check of the
        // warnings at the end shows that nothing is said about it.
        QVERIFY(first.Laps().empty());
        for (const TLap& lap : laps)
            first.Add(lap);
    }
    const QJsonObject saved = QJsonDocument::fromJson(Contents(folder() + "/records.json")).object();
    QCOMPARE(saved.value("version").toInt(), 1);
    // The file holds the Bug Size by name, not by its number, so number 2 has to appear as Expert.
    QCOMPARE(saved.value("laps").toArray().at(1).toObject().value("bugSize").toString(), QString("Expert"));
    TRecordStore second = store();
    second.Load();
    QCOMPARE(second.Laps(), laps);
    QCOMPARE(warnings, QStringList());
}

void RecordsTest::fileOfTodaysFormatLosesNoLap()
{
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/records-v1.json"), folder() + "/records.json"));
    // QFile::copy takes the permissions of its source along. Setting them here makes the test
    // independent of a source tree that is read-only.
    QFile::setPermissions(folder() + "/records.json", QFile::ReadOwner | QFile::WriteOwner);
    // These must match the laps in records-v1.json field by field and in the same order. A change
    // to that data file needs the same change here.
    const std::vector<TLap> laps{{"2026-12-20T18:02:11", 0, 48213, 1712, false},
                                 {"2026-12-20T18:04:40", 0, 641377, 612, true},
                                 {"2026-12-21T09:15:03", 2, 61940, 1893, false},
                                 {"2026-12-22T21:47:30", 1, 39005, 1655, false},
                                 {"2026-12-22T21:49:02", 0, 41888, 1690, false}};
    TRecordStore s = store();
    s.Load();
    QCOMPARE(s.Laps(), laps);
    s.Add(Lap(1, 38000, 1600));
    const QJsonObject saved = QJsonDocument::fromJson(Contents(folder() + "/records.json")).object();
    // QJsonObject gives its keys sorted. The key "folded" must be absent as long as no lap has
    // been folded.
    QCOMPARE(saved.keys(), (QStringList{"laps", "version"}));     // nothing folded: nothing new in it
    QCOMPARE(onDisk().size(), laps.size() + 1);
    QCOMPARE(warnings, QStringList());
}

// A file beyond the bound stays one that the released game reads: version 1, every lap with its five fields;
// the folded counts beside the list, which it passes over.
void RecordsTest::manyLapsFoldedWhenWritten()
{
    // Three Harder laps beyond the bound, each 1 ms faster than the one before, and every second
    // one with penalty. The single Easy lap after them shows that another Bug Size does not count
    // towards Harder's bound.
    QJsonArray list;
    for (int i = 0; i < KeptLapsPerBugSize + 3; ++i)
        list.append(QJsonObject{{"when", "2026-12-22T16:30:00"}, {"bugSize", "Harder"}, {"timeMs", 40000 - i},
                                {"distance", 1500}, {"penalty", i % 2 == 1}});
    list.append(QJsonObject{{"when", "2026-12-22T16:31:00"}, {"bugSize", "Easy"}, {"timeMs", 20000},
                            {"distance", 1400}, {"penalty", false}});
    QVERIFY(QDir().mkpath(folder()));
    Write(folder() + "/records.json", QJsonDocument(QJsonObject{{"version", 1}, {"laps", list}}).toJson());
    TRecordStore s = store();
    s.Load();
    // Loading folds nothing: all laps of the file are in memory, however many there are. The bound
    // applies when the next Add writes.
    QCOMPARE(s.Laps().size(), size_t(KeptLapsPerBugSize + 4));
    s.Add(Lap(1, 29000, 1450));

    const QJsonObject saved = QJsonDocument::fromJson(Contents(folder() + "/records.json")).object();
    QCOMPARE(saved.value("version").toInt(), 1);
    const QJsonArray laps = saved.value("laps").toArray();
    // Harder is down to its bound, and the one Easy lap comes on top.
    QCOMPARE(laps.size(), KeptLapsPerBugSize + 1);
    for (const QJsonValue& v : laps) {
        const QJsonObject lap = v.toObject();
        QCOMPARE(lap.keys(), (QStringList{"bugSize", "distance", "penalty", "timeMs", "when"}));
        QVERIFY(lap.value("when").isString() && lap.value("bugSize").isString() && lap.value("timeMs").isDouble()
                && lap.value("distance").isDouble() && lap.value("penalty").isBool());
    }
    // Of 5004 Harder laps, each faster than the one before, the four oldest go (40000 to 39997, two of them with
    // penalty): the ranked ones are the newest, and the shortest is the lap just added.
    QCOMPARE(laps.at(0).toObject().value("timeMs").toInt(), 39996);
    QCOMPARE(laps.at(1).toObject().value("timeMs").toInt(), 39995);
    // The four folded laps are numbers 0 to 3 of the loop, and 1 and 3 have the penalty. Easy and
    // Expert have nothing folded, so they are not written at all.
    QCOMPARE(saved.value("folded").toObject(),
             (QJsonObject{{"Harder", QJsonObject{{"laps", 4}, {"penaltyLaps", 2}}}}));
    TRecordStore again = store();
    again.Load();
    QCOMPARE(again.Folded(), (TFolded{{{}, {4, 2}, {}}}));
    const TBest harder = BestPerBugSize(again.Laps(), again.Folded())[1];
    // Folding must not change the total: 5000 listed and 4 folded give 5003 loaded and 1 added.
    QCOMPARE(harder.Laps, KeptLapsPerBugSize + 4);
    // The penalties fall on the odd numbers from 1 to 5001, which makes 2501. The integer division
    // of 5003 by 2 gives the same.
    QCOMPARE(harder.PenaltyLaps, (KeptLapsPerBugSize + 3) / 2);
    // The fastest lap loaded has 34998 ms, so the best is the one added afterwards.
    QCOMPARE(harder.BestTimeMs, std::optional<long long>(29000));
    QCOMPARE(warnings, QStringList());
}

// Each row is a records.json that must be refused as a whole, with the words expected in the
// warning. One bad entry is enough: the sound parts of such a file are not loaded either.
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
    // Four laps with penalty among three laps is impossible, although each number alone would be
    // valid.
    QTest::newRow("folded laps not understood")
        << QByteArray(R"({"version": 1, "laps": [], "folded": {"Easy": {"laps": 3, "penaltyLaps": 4}}})")
        << "cannot be understood";
    // Read whole or not at all: parsers differ on which of a repeated key's values counts.
    QTest::newRow("a repeated list of laps")
        << QByteArray(R"({"version": 1, "laps": [{"when": "2026-12-22T16:30:00", "bugSize": "Easy", "timeMs": 19000,)"
                      R"( "distance": 1370, "penalty": false}], "laps": []})")
        << "the key \"laps\" is repeated";
    // The two values of timeMs are 19000 and 1. Choosing either silently could invent or lose a
    // best time.
    QTest::newRow("a repeated field of a lap")
        << QByteArray(R"({"version": 1, "laps": [{"when": "2026-12-22T16:30:00", "bugSize": "Easy", "timeMs": 19000,)"
                      R"( "distance": 1370, "penalty": false, "timeMs": 1}]})")
        << "the key \"timeMs\" is repeated";
    QTest::newRow("a repeated key written with an escape")
        << QByteArray(R"({"version": 1, "laps": [], "l\u0061ps": []})") << "the key \"laps\" is repeated";
    // A count is a 32-bit whole number: the laps of a Bug Size, folded ones with those listed, must fit in one.
    QTest::newRow("more folded laps than a count holds")
        << QByteArray(R"({"version": 1, "laps": [{"when": "2026-12-22T16:30:00", "bugSize": "Easy", "timeMs": 19000,)"
                      R"( "distance": 1370, "penalty": false}], "folded": {"Easy": {"laps": 2147483647, "penaltyLaps": 0}}})")
        << "more laps of Easy than can be counted";
    // This is well-formed, but a version that is not known may hold data which a rewrite would
    // drop, here "ghosts". It is therefore set aside like a broken file, with a reason of its own.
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
        // A file within the folder, to show that the folder is moved along with what it holds.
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
    // What was set aside must be the original, byte for byte.
    QCOMPARE(Contents(isFolder ? asidePath + "/inside" : asidePath), isFolder ? QByteArray("kept") : contents);
    QCOMPARE(warnings.size(), 1);
    // One line has to tell the player everything: where the file was, where it is now, and why.
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains(asidePath) && warnings[0].contains(why)
                 && !warnings[0].contains('\n'), qPrintable(warnings[0]));

    // The name records.json is free again, so the first lap starts a new file. The next load finds
    // just that lap, sets nothing further aside and adds no warning.
    s.Add(Lap(0, 20000, 1400));
    TRecordStore again = store();
    again.Load();
    QCOMPARE(again.Laps().size(), size_t(1));
    QCOMPARE(AsideFiles(folder()), aside);
    QCOMPARE(warnings.size(), 1);
}

void RecordsTest::asideNeverOverwritesAnEarlierOne()
{
    const QString path = folder() + "/records.json";
    QVERIFY(QDir().mkpath(folder()));
    // Three starts in quick succession each meet another broken file. Each must get a name not yet
    // taken, or an earlier copy would be lost.
    for (const QByteArray& broken : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        Write(path, broken);
        TRecordStore s = store();
        s.Load();
    }
    QStringList kept;
    for (const QString& name : AsideFiles(folder()))
        kept << Contents(folder() + "/" + name);
    // Sorted by contents, because the names of the copies need not list them in the order they
    // were made.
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
    // After LeaveBroken even an Add must not write, as that would replace the very file that was
    // to be left alone. The single warning covers both calls.
    s.Add(Lap(0, 20000, 1400));
    QCOMPARE(Contents(path), QByteArray("{not json"));
    QVERIFY(AsideFiles(folder()).isEmpty());
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains("left as it is"), qPrintable(warnings[0]));
}

void RecordsTest::unwritableFolder()
{
    // A file where the data folder's parent should be: no folder can be made there, not even by root.
    Write(home() + "/blocked", "a file");
    TRecordStore s(home() + "/blocked/tarnwick", [this](const QString& Line) { warnings << Line; });
    s.Load();
    // Loading finds no file and stays silent. The trouble is reported only when a lap has to be
    // written.
    QCOMPARE(warnings, QStringList());
    s.Add(Lap(0, 20000, 1400));
    s.Add(Lap(0, 21000, 1300, true));
    // Both writes fail, but the laps stay in memory for the run, and the second failure does not
    // repeat the warning.
    QCOMPARE(s.Laps().size(), size_t(2));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(home() + "/blocked/tarnwick/records.json"), qPrintable(warnings[0]));
    QCOMPARE(Contents(home() + "/blocked"), QByteArray("a file"));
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
    Write(folder() + "/.records.json.being-written-Kx81pQ", R"({"version": 1, "laps": [{"when": "2026-12-22)");
    TRecordStore s = store();
    s.Load();
    QCOMPARE(s.Laps().size(), size_t(2));
    // Add must work beside the leftover as well. The final list, in the order run, shows that the
    // partial file was neither read nor took the place of the real one.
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
    // Forgetting leaves a valid file of version 1 with no laps, rather than no file.
    QCOMPARE(QJsonDocument::fromJson(Contents(folder() + "/records.json")).object().value("version").toInt(), 1);
}

// Each Add takes in what the file holds before it writes, so neither copy overwrites the other's
// laps. After its last Add, b knows all four; a last read the file at its own second Add and
// therefore knows three until it adds again.
void RecordsTest::twoCopiesKeepEachOthersLaps()
{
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
    // The copy a had all three laps in memory when b forgot them. It must not write them back:
    // laps once saved and since gone from the file count as forgotten, and only the new one is
    // added.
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
    // The file breaks while the store is running. The next Add meets this because it reads the
    // file again before writing.
    Write(path, "{\"version\": 1, \"laps\": [");
    s.Add(Lap(1, 30000, 1500));
    const QStringList aside = AsideFiles(folder());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(Contents(folder() + "/" + aside[0]), QByteArray("{\"version\": 1, \"laps\": ["));
    // The new file starts with the lap just added. The earlier one had already been saved, so it
    // is not written a second time.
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
        // The block limits how long the lock is held: the Add inside it cannot reach the file, the
        // one after it can.
        OtherCopysLock other(folder() + "/records.json.lock");
        QVERIFY(other.Held());
        s.Add(Lap(1, 30000, 1500));
    }
    QCOMPARE(s.Laps().size(), size_t(2));
    QCOMPARE(onDisk(), std::vector<TLap>{Lap(0, 20000, 1400)});
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("records.json.lock"), qPrintable(warnings[0]));
    s.Add(Lap(2, 40000, 1600));
    // The lap that was missed is written together with the next one, and before it, so the file
    // keeps the order run. Unlike a forgotten lap, it had never reached the file, so it is still
    // owed.
    QCOMPARE(onDisk(), (std::vector<TLap>{Lap(0, 20000, 1400), Lap(1, 30000, 1500), Lap(2, 40000, 1600)}));
}

// Runs with a QCoreApplication only, so no display is needed. The moc include after it is required
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(RecordsTest)
#include "test_lapstore.moc"
