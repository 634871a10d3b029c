// SPDX-License-Identifier: MIT
#include <random>
#include <QtTest>
#include "LapFile.h"
#include "Language.h"
#include "test_files.h"

namespace {
// A lap file as another player's game writes it: Harder, 42.345 s over 1530 px, by Maria, three places.
const QByteArray Valid = R"({"format":"tarnwick-lap","version":1,"bugSize":"Harder","timeMs":42345,"distance":1530,)"
                         R"("penalty":false,"date":"2026-12-31T18:04:05","player":"Maria",)"
                         R"("places":[0,504,346,518,329,1000,504,246,518,229,2000.5,604.25,246,618,229]})";

// Valid with a piece of its text (From, as it stands in Valid) replaced by To.
QByteArray With(const QByteArray& From, const QByteArray& To)
{
    // Works on a copy, so Valid itself stays the same for the other rows. Only the first
    // occurrence of From is replaced, so a From that occurs more than once must mean its first
    // place in the text.
    QByteArray data = Valid;
    const qsizetype at = data.indexOf(From);
    // Stops the whole run if From is no longer in Valid; otherwise the row would test an unchanged
    // file under a misleading name.
    if (at < 0)
        qFatal("no %s in the valid lap file", From.constData());
    data.replace(at, From.size(), To);
    return data;
}

// Valid with its path replaced by Count places, ten milliseconds apart from FirstMs on, all at one
// position inside the course. Places(2, 599990) gives the times 599990 and 600000, and Places(0)
// an empty list.
QByteArray Places(int Count, double FirstMs = 0)
{
    QByteArray numbers;
    // QByteArray::number writes six significant digits by default, which is enough for whole
    // milliseconds up to 999999; a longer time would be rounded or written with an exponent.
    for (int i = 0; i < Count; ++i)
        numbers += (i ? "," : "") + QByteArray::number(FirstMs + 10.0 * i) + ",504,346,518,329";
    return With(R"("places":[0,504,346,518,329,1000,504,246,518,229,2000.5,604.25,246,618,229])",
                R"("places":[)" + numbers + "]");
}

QString Sentence(const QString& Path, const QString& Why)
{
    // Both values go into one arg call, so a percent sign and digit inside the path are not taken
    // for a placeholder, as they could be with two chained calls.
    return QString("The lap file %1 cannot be raced: %2.").arg(Path, Why);
}

// The player's own folders: every file in them, with its contents.
QMap<QString, QByteArray> Snapshot(const QString& Folder)
{
    // The map sorts by path, so two snapshots compare equal whatever order the folders are listed
    // in. A file added, removed or changed makes them differ; an empty folder leaves no trace.
    QMap<QString, QByteArray> files;
    QDirIterator it(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = Contents(path);
    }
    return files;
}

// What every lap accepted from a file holds, whatever the file was.
void VerifySound(const TLapFile& Lap)
{
    // A failing QVERIFY normally returns from this helper alone: the test is marked as failed, but
    // the caller goes on after the call.
    QVERIFY(Lap.Lap.BugSize >= 0 && Lap.Lap.BugSize < BugSizeCount);
    QVERIFY(Lap.Lap.TimeMs > 0 && Lap.Lap.TimeMs <= TLapFiles::MostTimeMs);
    QVERIFY(Lap.Lap.Distance >= 0 && Lap.Lap.Distance <= TLapFiles::MostDistance);
    // Counts code points, not QChars, so a character outside the basic plane counts once although
    // it takes two QChars.
    QVERIFY(Lap.Player.toUcs4().size() <= TLapFiles::MostNameLength);
    for (QChar c : Lap.Player)
        QVERIFY(c.category() != QChar::Other_Control);
    QVERIFY(!Lap.Path.Empty());
    QVERIFY(Lap.Path.Places().size() <= TGhostPath::MostPlaces);
    // Starts below zero so that a first place at 0 ms passes; after that each time must be
    // strictly later than the one before.
    double last = -1;
    for (const TGhostPlace& p : Lap.Path.Places()) {
        QVERIFY(p.TimeMs > last && p.TimeMs <= TGhostPath::LongestMs);
        last = p.TimeMs;
        for (double x : {p.BodyLeft, p.HeadLeft})
            QVERIFY(x >= 0 && x <= 1468);
        for (double y : {p.BodyTop, p.HeadTop})
            QVERIFY(y >= 0 && y <= 784);
    }
}
}

// QtTest runs the private slots as tests, and files runs once for each row that files_data adds.
// The tests share one temporary folder, so each writes under its own file names there; the folder
// is removed with the object.
class LapFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    // Each row gives either the bytes of a file or an odd kind of file, and the exact reason
    // expected for a refusal. Most rows change one thing in Valid, so that the reason can be
    // traced to that change.
    void files_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("kind");        // an odd kind of file in its place, see MakeOddFile
        QTest::addColumn<QString>("why");         // empty: the lap is accepted
        QTest::addColumn<QString>("player");      // of the accepted lap, as shown

        const auto missing = [](const char* Field) { return QString("the field “%1” is missing").arg(Field); };
        const auto wrong = [](const char* Field) { return QString("the field “%1” does not hold a valid value").arg(Field); };
        const QString notJson = "it is not a lap file (its text is not JSON)";
        QTest::newRow("valid") << Valid << "" << "" << "Maria";
        // The player is the one field that may be missing: the lap is accepted with an empty name,
        // while the loop further down expects a refusal for the others.
        QTest::newRow("no player") << With(R"("player":"Maria",)", "") << "" << "" << "";
        // In a raw string the backslashes reach the JSON parser, which decodes the escapes. The
        // bell, line break, tab and the direction override U+202E are all dropped, while the
        // markup stays as plain text.
        QTest::newRow("markup and control characters shown literally")
            << With(R"("Maria")", R"("<b>Ma\u0007ria</b>\n<img src=x>\u202e\t")") << "" << "" << "<b>Maria</b><img src=x>";
        QTest::newRow("a name of 40 characters") << With(R"("Maria")", '"' + QByteArray(40, 'x') + '"') << "" << ""
                                                 << QString(40, 'x');
        QTest::newRow("a name of 41 characters") << With(R"("Maria")", '"' + QByteArray(41, 'x') + '"') << ""
                                                 << "the player's name is longer than 40 characters" << "";
        QTest::newRow("penalty lap") << With(R"("penalty":false)", R"("penalty":true)") << "" << "" << "Maria";
        // Counted from zero, the opening quote of the second "timeMs" is byte 67: the inserted key
        // starts at 37, and "timeMs":1, and "bugSize":"Harder", take 11 and 19 bytes.
        QTest::newRow("a repeated key") << With(R"("version":1,)", R"("version":1,"timeMs":1,)") << ""
                                        << "the key \"timeMs\" is repeated at byte 67" << "";
        QTest::newRow("unknown fields passed over") << With(R"("version":1,)", R"("version":1,"colour":"blue",)") << ""
                                                    << "" << "Maria";

        // Each text takes one comma with it, so that the rest is still valid JSON and the refusal
        // is about the field. The places come last in the object, so theirs is the comma in front.
        const std::pair<const char*, QByteArray> fields[] = {
            {"bugSize", R"("bugSize":"Harder",)"}, {"timeMs", R"("timeMs":42345,)"}, {"distance", R"("distance":1530,)"},
            {"penalty", R"("penalty":false,)"}, {"date", R"("date":"2026-12-31T18:04:05",)"},
            {"places", R"(,"places":[0,504,346,518,329,1000,504,246,518,229,2000.5,604.25,246,618,229])"}};
        for (const auto& [field, text] : fields)
            QTest::newRow(qPrintable(QString("no %1").arg(field))) << With(text, "") << "" << missing(field) << "";
        QTest::newRow("no version") << With(R"("version":1,)", "") << "" << missing("version") << "";
        QTest::newRow("player not text") << With(R"("Maria")", "7") << "" << wrong("player") << "";
        QTest::newRow("version as text") << With(R"("version":1)", R"("version":"1")") << "" << wrong("version") << "";
        // A higher version gets its own reason rather than the one for an invalid value, so the
        // player learns that the file comes from a newer game.
        QTest::newRow("newer version") << With(R"("version":1)", R"("version":2)") << ""
                                       << "it was written by a newer version of Tarnwick (lap file version 2)" << "";
        QTest::newRow("bug size unknown") << With(R"("Harder")", R"("Hardest")") << "" << wrong("bugSize") << "";
        QTest::newRow("bug size as number") << With(R"("Harder")", "1") << "" << wrong("bugSize") << "";
        QTest::newRow("time as text") << With("42345", R"("42345")") << "" << wrong("timeMs") << "";
        QTest::newRow("time zero") << With("42345", "0") << "" << wrong("timeMs") << "";
        QTest::newRow("time negative") << With("42345", "-5") << "" << wrong("timeMs") << "";
        QTest::newRow("time with a fraction") << With("42345", "42345.5") << "" << wrong("timeMs") << "";
        // 1e300 fits a double, so the text parses and the field's range refuses it; 1e400 in the
        // next row does not fit, and there the JSON itself is refused.
        QTest::newRow("time huge") << With("42345", "1e300") << "" << wrong("timeMs") << "";
        QTest::newRow("time beyond a double") << With("42345", "1e400") << "" << notJson << "";
        QTest::newRow("time NaN") << With("42345", "NaN") << "" << notJson << "";
        QTest::newRow("time infinite") << With("42345", "Infinity") << "" << notJson << "";
        QTest::newRow("distance negative") << With("1530", "-1") << "" << wrong("distance") << "";
        QTest::newRow("distance huge") << With("1530", "99999999999") << "" << wrong("distance") << "";
        QTest::newRow("distance null") << With("1530", "null") << "" << wrong("distance") << "";
        QTest::newRow("penalty as number") << With(R"("penalty":false)", R"("penalty":0)") << "" << wrong("penalty") << "";
        QTest::newRow("date not a date") << With("2026-12-31T18:04:05", "yesterday") << "" << wrong("date") << "";
        QTest::newRow("date of a 13th month") << With("2026-12-31T18:04:05", "2026-13-31T18:04:05") << "" << wrong("date") << "";
        // The added brace is never closed: the last brace of the file closes the inner object and
        // leaves the outer one open. So the text fails as JSON before the type of the field
        // matters.
        QTest::newRow("places not a list") << With(R"("places":[)", R"("places":{"a":[)") << "" << notJson << "";
        QTest::newRow("places as text") << With(R"("places":[0,504,346,518,329,1000,504,246,518,229,2000.5,604.25,246,618,229])",
                                                R"("places":"0,504")") << "" << wrong("places") << "";
        QTest::newRow("places empty") << Places(0) << "" << wrong("places") << "";
        // Leaves 14 numbers, which is not a multiple of the five that make a place.
        QTest::newRow("a place cut short") << With("618,229]", "618]") << "" << wrong("places") << "";
        // Reasons about a single place count from 1: 604.25 is the second number of the third
        // group of five.
        QTest::newRow("a place of text") << With("604.25", R"("604")") << "" << "place 3 of the path is not a number" << "";
        QTest::newRow("a place huge") << With("604.25", "1e300") << "" << "place 3 of the path lies outside the course" << "";
        QTest::newRow("outside the course, right") << With("604.25", "1468.01") << ""
                                                   << "place 3 of the path lies outside the course" << "";
        QTest::newRow("outside the course, below") << With("246,618,229]", "785,618,229]") << ""
                                                   << "place 3 of the path lies outside the course" << "";
        QTest::newRow("outside the course, above") << With("1000,504,246", "1000,504,-1") << ""
                                                   << "place 2 of the path lies outside the course" << "";
        // The limits belong to the course: 1468 and 784 are accepted for body and head, while
        // 1468.01 and 785 in the rows above are refused.
        QTest::newRow("at the course's far corner") << With("2000.5,604.25,246,618,229", "2000.5,1468,784,1468,784")
                                                    << "" << "" << "Maria";
        // The second place moves to 2000.5, still later than 0, so the fault shows at the third
        // place, whose time is now equal to it.
        QTest::newRow("out of time order") << With("1000,504", "2000.5,504") << ""
                                           << "place 3 of the path is not in time order" << "";
        QTest::newRow("a time twice") << With("1000,504", "0,504") << "" << "place 2 of the path is not in time order" << "";
        // There is no earlier place to compare with, yet a first time below zero is reported as
        // out of order too.
        QTest::newRow("negative time") << With("[0,504", "[-10,504") << "" << "place 1 of the path is not in time order" << "";
        // The last place falls at exactly 600000 ms, which is still allowed; the next row ends at
        // 600001 and is refused.
        QTest::newRow("ten minutes") << Places(2, 599990) << "" << "" << "Maria";
        QTest::newRow("beyond ten minutes") << Places(2, 599991) << "" << "the path lasts longer than ten minutes" << "";
        // 60001 places ten milliseconds apart run from 0 to 600000 ms, so this path reaches both
        // the greatest count and the greatest length.
        QTest::newRow("the most places") << Places(int(TGhostPath::MostPlaces)) << "" << "" << "Maria";
        // The extra place would also fall at 600010 ms, past ten minutes, but the reason expected
        // is the count.
        QTest::newRow("too many places") << Places(int(TGhostPath::MostPlaces) + 1, 0) << ""
                                         << "the path has more than 60001 places" << "";
        QTest::newRow("truncated") << Valid.left(Valid.size() / 2) << "" << notJson << "";
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one.
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "" << notJson << "";
        QTest::newRow("empty") << QByteArray() << "" << notJson << "";
        QTest::newRow("a list") << QByteArray("[1,2,3]") << "" << "it is not a lap file of Tarnwick" << "";
        QTest::newRow("another format") << With(R"("tarnwick-lap")", R"("tarnwick-records")") << ""
                                        << "it is not a lap file of Tarnwick" << "";
        // From here on the data column is unused, as files makes the odd file from the kind
        // instead.
        QTest::newRow("a FIFO") << QByteArray() << "fifo" << "it is a FIFO (named pipe), not a regular file" << "";
        QTest::newRow("a folder") << QByteArray() << "folder" << "it is a folder, not a file" << "";
        QTest::newRow("a dangling link") << QByteArray() << "dangling link" << "it is a symbolic link that leads nowhere" << "";
        QTest::newRow("a device") << QByteArray() << "link to a device" << "it is a device, not a regular file" << "";
        QTest::newRow("no such file") << QByteArray() << "none" << "it does not exist" << "";
        QTest::newRow("larger than any lap file") << QByteArray() << "sparse"
                                                  << "it is larger than 4194304 bytes, more than any lap file" << "";
    }
    void files()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QFETCH(QString, player);
        // The row's name is part of the file name, so no row finds a file left by another. That
        // matters most for "none", where nothing may exist at the path.
        const QString path = dir.filePath(QString("lap-%1.tarnwick-lap").arg(QTest::currentDataTag()));
        // One byte more than the limit is the smallest size that must be refused.
        if (kind == "sparse")
            MakeSparse(path, TLapFiles::MostBytes + 1);
        else if (kind != "none" && !kind.isEmpty())
            MakeOddFile(kind, path);
        else if (kind.isEmpty())
            Write(path, data);
        QString message;
        std::optional<TLapFile> lap;
        {
            // Opening a FIFO that has no writer can block for good, so the read runs under a
            // guard. The inner braces end the guard as soon as the read returns.
            HangGuard guard("reading the lap file");
            lap = TLapFiles::Read(path, message);
        }
        if (!why.isEmpty()) {
            QVERIFY(!lap);
            QCOMPARE(message, Sentence(path, why));
            return;
        }
        QVERIFY2(lap, qPrintable(message));
        VerifySound(*lap);
        QCOMPARE(lap->Player, player);
        if (QByteArray(QTest::currentDataTag()) == "valid") {
            // The parentheses keep the commas inside the braces from splitting the macro's
            // arguments; the list of places has a variable of its own for the same reason.
            // "Harder" is read as bug size 1.
            QCOMPARE(lap->Lap, (TLap{"2026-12-31T18:04:05", 1, 42345, 1530, false}));
            const std::vector<TGhostPlace> places{{0, 504, 346, 518, 329}, {1000, 504, 246, 518, 229}, {2000.5, 604.25, 246, 618, 229}};
            QCOMPARE(lap->Path.Places(), places);
        }
    }

    // The refusal is one sentence in the player's language, with the odd file's kind in it too.
    void refusedInThePlayersLanguage()
    {
        QVERIFY(UseLanguage("de"));
        const QString fifo = dir.filePath("german.tarnwick-lap");
        MakeOddFile("fifo", fifo);
        QString message;
        QVERIFY(!TLapFiles::Read(fifo, message));
        const QString truncated = dir.filePath("german-truncated.tarnwick-lap");
        // Forty bytes end inside the key "bugSize", so the text is cut off in the middle of a
        // string.
        Write(truncated, Valid.left(40));
        QString second;
        QVERIFY(!TLapFiles::Read(truncated, second));
        // Called before the texts are compared, because a failing QCOMPARE returns at once and
        // would leave the later tests in German.
        QVERIFY(UseLanguage(""));
        QCOMPARE(message, QString("Gegen die Rundendatei %1 kann nicht gefahren werden: sie ist ein FIFO (benannte Pipe), "
                                  "keine gewöhnliche Datei.").arg(fifo));
        QCOMPARE(second, QString("Gegen die Rundendatei %1 kann nicht gefahren werden: sie ist keine Rundendatei (ihr Text "
                                 "ist kein JSON).").arg(truncated));
    }

    // The longest file the exporter can write: a ten-minute path with every number as long as it gets (times a
    // quarter past the ten milliseconds, so one place fewer than the most), and a name of the widest characters.
    // It is within the bound and read back whole.
    void largestFile()
    {
        TLapFile lap{{"2026-12-31T23:59:59", 2, TLapFiles::MostTimeMs, TLapFiles::MostDistance, true}, {}, {}};
        // This character takes two QChars in memory and four bytes in UTF-8 but counts as one
        // towards the name's length, so the name is exactly as long as allowed.
        for (int i = 0; i < TLapFiles::MostNameLength; ++i)
            lap.Player += QString::fromUcs4(U"\U0001F41E", 1);
        // The last time is 599990.25 ms; one more place would fall at 600000.25, past ten minutes.
        for (size_t i = 0; i + 1 < TGhostPath::MostPlaces; ++i)
            lap.Path.Add({10.0 * double(i) + 0.25, 1467.75, 783.75, 1467.75, 783.75});
        // Makes sure that no place was turned away while the path was built, since a shorter path
        // would make the size check below prove less.
        QCOMPARE(lap.Path.Places().size(), TGhostPath::MostPlaces - 1);
        const QString path = dir.filePath("largest.tarnwick-lap");
        QString message;
        QVERIFY2(TLapFiles::Write(path, lap, message), qPrintable(message));
        QVERIFY(QFileInfo(path).size() <= TLapFiles::MostBytes);
        const std::optional<TLapFile> read = TLapFiles::Read(path, message);
        QVERIFY2(read, qPrintable(message));
        QCOMPARE(read->Lap, lap.Lap);
        QCOMPARE(read->Player, lap.Player);
        QCOMPARE(read->Path.Places(), lap.Path.Places());
    }

    // Goes from lap to bytes and back in memory, without a file. The steps of a quarter and a half
    // are exact in binary, so the places can be compared for equality.
    void roundTrip()
    {
        // The name comes back as "José": the spaces around it and the control character within are
        // gone, while the accented letter survives.
        TLapFile lap{{"2027-01-01T10:00:00", 0, 61234, 2100, false}, "  Jo\u0001sé  ", {}};
        for (int i = 0; i < 500; ++i)
            lap.Path.Add({10.0 * i, 504 + i * 0.25, 346 - i * 0.5, 518 + i * 0.25, 329 - i * 0.5});
        QString why;
        const std::optional<TLapFile> read = TLapFiles::Parse(TLapFiles::Bytes(lap), why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(read->Lap, lap.Lap);
        QCOMPARE(read->Player, QString("José"));
        QCOMPARE(read->Path.Places(), lap.Path.Places());
    }

    // Thousands of lap files mutated at random from a valid one: each is refused with a reason or accepted as a
    // sound lap, nothing hangs, and the player's own folders stay as they were.
    void mutatedFiles()
    {
        QTemporaryDir home;
        const QString data = home.filePath("data/tarnwick"), config = home.filePath("config/tarnwick");
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(config));
        Write(data + "/records.json", R"({"version":1,"laps":[]})");
        Write(config + "/settings.ini", "[General]\nsound=true\n");
        // Taken after the two files are written and before the first mutation, so the comparison
        // at the end shows whatever changed in between.
        const QMap<QString, QByteArray> before = Snapshot(home.path());

        QByteArray base = Valid;
        base.replace("2000.5,604.25,246,618,229", "2000.5,604.25,246,618,229,3000,604,200,618,190,4000,650,180,660,170");
        const QList<QByteArray> tokens{"{", "}", "[", "]", ",", ":", "\"", "NaN", "1e999", "-1", "null", "true",
                                       "\\u0000", "\\ud800", "0.5", "\"player\":", "1e-320", "99999999999999999999"};
        // A fixed seed makes the same program produce the same mutations on each run, so a failure
        // can be repeated.
        std::mt19937 random(36);
        // Gives a number from 0 to N - 1. For an N of 0 it gives 0, as the maximum with 1 avoids a
        // division by zero.
        const auto below = [&](qsizetype N) { return qsizetype(random() % quint32(std::max<qsizetype>(N, 1))); };
        int accepted = 0;
        for (int round = 0; round < 4000; ++round) {
            QByteArray file = base;
            // One to four changes, drawn once as the loop starts, each made on the result of the
            // one before.
            for (int change = 0, changes = 1 + int(below(4)); change < changes; ++change) {
                // An earlier change may have removed everything. The cases that write to file[at]
                // need at least one byte, so an emptied file starts again from a token.
                if (file.isEmpty())
                    file = tokens[below(tokens.size())];
                const qsizetype at = below(file.size());
                switch (below(6)) {
                case 0: file[at] = char(random()); break;
                case 1: file.remove(at, 1 + below(8)); break;
                case 2: file.insert(at, tokens[below(tokens.size())]); break;
                // Copies up to 39 bytes from elsewhere in the file, which can repeat keys, numbers
                // or brackets.
                case 3: file.insert(at, file.mid(below(file.size()), below(40))); break;
                // With at 0 this empties the file; if it is the last change, the reader is given
                // an empty one.
                case 4: file.truncate(at); break;
                // The string has 13 characters, so the index stays within them and never picks the
                // terminating zero.
                default: file[at] = "0123456789.-e"[below(13)]; break;
                }
            }
            QString why;
            std::optional<TLapFile> lap;
            // One round in ten, 400 in all, goes through a real file under the guard, overwriting
            // the same path; the others parse the bytes directly.
            if (round % 10 == 0) {
                const QString path = dir.filePath("mutated.tarnwick-lap");
                Write(path, file);
                HangGuard guard("reading a mutated lap file");
                lap = TLapFiles::Read(path, why);
            } else {
                lap = TLapFiles::Parse(file, why);
            }
            if (lap) {
                ++accepted;
                VerifySound(*lap);
            } else {
                // A refusal without a reason fails the test, and the mutated text is printed with
                // it.
                QVERIFY2(!why.isEmpty(), file.constData());
            }
        }
        // Without this check, a reader that refused every file would pass the loop.
        QVERIFY(accepted > 0);     // some mutations leave a valid file, and those are read
        QCOMPARE(Snapshot(home.path()), before);
    }
};

// Provides a main function with an application object that needs no display. The moc output is
// included after it because a class with Q_OBJECT is declared in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(LapFileTest)
#include "test_lapfile.moc"
