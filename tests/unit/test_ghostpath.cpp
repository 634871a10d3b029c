// SPDX-License-Identifier: MIT
#include <QtTest>

#include <sys/stat.h>
#include <cmath>
#include <QImage>
#include <QPainter>
#include "Ghost.h"
#include "GhostFiles.h"
#include "GhostPath.h"
#include "test_files.h"

// Checks how a lap's places are recorded, thinned, packed, looked up by time, moved with a resized
// course and stored on disk. Two made-up laps feed the path tests: three places whose expected
// values can be worked out by hand, and a long round lap at nearly steady speed for the limits on
// error and memory. Tables hold whole places, so their type is registered here and given a printed
// form. The file tests share one folder and one list of warnings, both cleared before each row.
Q_DECLARE_METATYPE(TGhostPlace)

char* toString(const TGhostPlace& P)
{
    // QCOMPARE finds this by argument-dependent lookup and prints both places when they differ. Qt
    // Test frees the text with delete[], so it comes from qstrdup and must not point into the
    // temporary byte array.
    return qstrdup(QString("%1 ms: body %2, %3, head %4, %5")
                       .arg(P.TimeMs).arg(P.BodyLeft).arg(P.BodyTop).arg(P.HeadLeft).arg(P.HeadTop).toUtf8().constData());
}

namespace {
// Easy's bug at home, then 100 px up in a second, then 100 px right in another.
TGhostPath UpAndRight()
{
    // Tops count downwards, so going up takes 346 to 246. The head keeps its offset of 14 right
    // and 17 up from the body, even on the way right.
    TGhostPath path;
    path.Add({0, 504, 346, 518, 329});
    path.Add({1000, 504, 246, 518, 229});
    path.Add({2000, 604, 246, 618, 229});
    return path;
}

// Time and distance agree with the path above: its last place is at 2000 ms, after 100 px up and
// 100 px right.
const TLap Best{"2026-12-22T16:30:00", 0, 2000, 200, false};

// A lap at full speed (100 px/s) round the course oval, a place every PassMs, the head ahead of the body.
std::vector<TGhostPlace> RoundTheOval(double PassMs, double UntilMs)
{
    std::vector<TGhostPlace> lap;
    for (double t = 0; t <= UntilMs; t += PassMs) {
        // 100 px/s on a radius of about 250 is 0.4 radians a second, so a round takes about 15.7
        // s; on the radii 246 and 255 the speed stays between 98.4 and 102 px/s.
        const double angle = t / 1000 * 100 / 250;
        // 28 is half of a 56 px body and turns the centre on the oval into the left and top of its
        // box. At t = 0 the body is at 998, 314 and the head at 1019, 318.
        const double x = 780 + 246 * std::cos(angle) - 28, y = 342 - 255 * std::sin(angle) - 28;
        lap.push_back({t, x, y, x + 21 - 17 * std::sin(angle), y + 21 - 17 * std::cos(angle)});
    }
    return lap;
}

// Leaves time out, so a limit on the result is in pixels, and it holds for the worst single
// coordinate, not for a straight-line distance.
double Furthest(const TGhostPlace& A, const TGhostPlace& B)
{
    return std::max({std::abs(A.BodyLeft - B.BodyLeft), std::abs(A.BodyTop - B.BodyTop),
                     std::abs(A.HeadLeft - B.HeadLeft), std::abs(A.HeadTop - B.HeadTop)});
}

}

// One object runs the whole suite, so its members outlive a single test; init() is what keeps the
// rows apart.
class GhostPathTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList warnings;
    // Makes a new object at each call, so a Save and a following Load share nothing but the
    // folder. The callback holds the address of this test object, which must outlive what is
    // returned.
    TGhostFiles files() { return TGhostFiles(dir.path() + "/tarnwick", [this](const QString& L) { warnings << L; }); }

private slots:
    // Qt Test calls this before each test function and again before each data row. The folder is
    // removed and not made again, so a test that writes into it by hand has to create it first.
    void init()
    {
        QVERIFY(dir.isValid());
        QDir(dir.path() + "/tarnwick").removeRecursively();
        warnings.clear();
    }

    void placeAtARaceTime_data();
    void placeAtARaceTime();
    void keptPlacesAreBounded();
    void keptToASixteenthOfAPixel_data();
    void keptToASixteenthOfAPixel();
    void tenMinutesInHalfAMebibyte_data();
    void tenMinutesInHalfAMebibyte();
    void resizeMovesPlacesAsPosts_data();
    void resizeMovesPlacesAsPosts();
    void designPlacesComeBackFromTheWindow();
    void outlineRegionHoldsTheOutline_data();
    void outlineRegionHoldsTheOutline();

    void keptAcrossARestart();
    void anotherLapsPathIsNoGhost();
    void brokenPathIsKeptAside_data();
    void brokenPathIsKeptAside();
    void forget();
    void noHomeTouchesNothing_data();
    void noHomeTouchesNothing();
};

void GhostPathTest::placeAtARaceTime_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<long double>("scale");     // one resize before the race, 1: none
    QTest::addColumn<TGhostPlace>("place");
    QTest::newRow("at the start") << 0.0 << 1.0L << TGhostPlace{0, 504, 346, 518, 329};
    // Outside the lap the path gives its first or last place with that place's own time: 0 here,
    // not -5, and 2000 for the 9000 below.
    QTest::newRow("before the start: the start") << -5.0 << 1.0L << TGhostPlace{0, 504, 346, 518, 329};
    QTest::newRow("a kept pass") << 1000.0 << 1.0L << TGhostPlace{1000, 504, 246, 518, 229};
    // 346 - 100 / 4 = 321 for the body and 329 - 100 / 4 = 304 for the head.
    QTest::newRow("a quarter of the way up") << 250.0 << 1.0L << TGhostPlace{250, 504, 321, 518, 304};
    QTest::newRow("halfway right") << 1500.0 << 1.0L << TGhostPlace{1500, 554, 246, 568, 229};
    QTest::newRow("after the finish: the finish") << 9000.0 << 1.0L << TGhostPlace{2000, 604, 246, 618, 229};
    // a = 1.5: p becomes p + Round(p / 4): 504 -> 630, 346 -> 432 (86.5 to the even 86), 246 -> 308 (61.5 -> 62),
    // 518 -> 648 (129.5 -> 130), 329 -> 411 (82.25), 229 -> 286 (57.25), 604 -> 755, 618 -> 772 (154.5 -> 154).
    QTest::newRow("grown by half: the start") << 0.0 << 1.5L << TGhostPlace{0, 630, 432, 648, 411};
    // Kept places are scaled first and interpolated afterwards: 432 - (432 - 308) / 4 = 401 and
    // 411 - (411 - 286) / 4 = 379.75. Scaling the interpolated 304 would give a whole 380 instead.
    QTest::newRow("grown by half: a quarter of the way up") << 250.0 << 1.5L << TGhostPlace{250, 630, 401, 648, 379.75};
    QTest::newRow("grown by half: halfway right") << 1500.0 << 1.5L << TGhostPlace{1500, 692.5, 308, 710, 286};
    // a = 0.5: p becomes p + Round(-p / 4): 504 -> 378, 346 -> 260 (-86.5 -> -86), 246 -> 184 (-61.5 -> -62),
    // 518 -> 388 (-129.5 -> -130), 329 -> 247, 229 -> 172.
    QTest::newRow("shrunk by half: halfway up") << 500.0 << 0.5L << TGhostPlace{500, 378, 222, 388, 209.5};
}

void GhostPathTest::placeAtARaceTime()
{
    QFETCH(double, ms);
    QFETCH(long double, scale);
    QFETCH(TGhostPlace, place);
    TGhostPath path = UpAndRight();
    path.Rescale(scale);
    QCOMPARE(path.At(ms), place);
}

void GhostPathTest::keptPlacesAreBounded()
{
    TGhostPath path;
    // A place is kept from 10 ms after the last one kept: 4 is dropped after 0, 19.9 falls short
    // by a tenth, and 20 is measured from 10, not from the dropped 19.9.
    for (double t : {0.0, 4.0, 10.0, 19.9, 20.0, 35.0})
        path.Add({t, t, 0, 0, 0});
    QList<double> times;
    for (const TGhostPlace& p : path.Places())
        times << p.TimeMs;
    QCOMPARE(times, (QList<double>{0, 10, 20, 35}));     // at most 100 a second
    path.AddLast({38, 38, 0, 0, 0});                     // the finish takes the place of the pass 3 ms before it
    QCOMPARE(path.Places().back(), (TGhostPlace{38, 38, 0, 0, 0}));
    QCOMPARE(path.Places().size(), size_t(4));
    // 22 ms after the last place, so this finish is added instead of replacing it.
    path.AddLast({60, 60, 0, 0, 0});
    QCOMPARE(path.Places().size(), size_t(5));

    // These passes run to 700 s. The places at 0, 10 and so on up to 600000 ms make 60001; later
    // ones are dropped and do not push out the oldest.
    TGhostPath long_;
    for (int pass = 0; pass <= 70000; ++pass)
        long_.Add({pass * 10.0, 0, 0, 0, 0});
    QCOMPARE(long_.Places().size(), size_t(60001));       // ten minutes
    QCOMPARE(long_.Places().back().TimeMs, 600000.0);
}

void GhostPathTest::keptToASixteenthOfAPixel_data()
{
    QTest::addColumn<double>("passMs");
    QTest::addColumn<long double>("scale");     // a resize after the lap was kept, 1: none
    QTest::newRow("passes of 10 ms") << 10.0 << 1.0L;
    // 10.4 ms is 166.4 sixteenths, so such times do not fall on whole sixteenths and the tolerance
    // on them is put to use.
    QTest::newRow("passes of 10.4 ms") << 10.4 << 1.0L;
    QTest::newRow("a slow machine's passes of 37 ms") << 37.0 << 1.0L;
    QTest::newRow("passes a second apart") << 1000.0 << 1.0L;
    QTest::newRow("grown to 2.6") << 10.4 << 2.6L;
    QTest::newRow("shrunk to 0.45") << 10.4 << 0.45L;
}

void GhostPathTest::keptToASixteenthOfAPixel()
{
    QFETCH(double, passMs);
    QFETCH(long double, scale);
    // Two minutes are more than seven rounds, so movement both ways on both axes occurs. No pass
    // is shorter than 10 ms, hence none is thinned out and kept[i] can be held against lap[i].
    const std::vector<TGhostPlace> lap = RoundTheOval(passMs, 120000);
    TGhostPath path;
    for (const TGhostPlace& p : lap)
        path.Add(p);
    const std::vector<TGhostPlace> kept = path.Places();
    QCOMPARE(kept.size(), lap.size());
    // Measured against the given lap at each index, so rounding errors may not add up from place
    // to place. Rounding to the nearest 1/16 misses by 1/32 at most.
    for (size_t i = 0; i < lap.size(); ++i) {
        QVERIFY2(Furthest(kept[i], lap[i]) <= 1.0 / 32, qPrintable(QString("place %1").arg(i)));
        QVERIFY(std::abs(kept[i].TimeMs - lap[i].TimeMs) <= 1.0 / 16);
    }
    // Between two kept passes in proportion, as the given places are, to 1/32 px and what 1/16 ms moves at 100 px/s.
    for (size_t i = 0; i + 1 < lap.size(); i += 7) {
        // 0.3 lies off both passes and off the middle, so snapping to a pass or swapping the two
        // weights would show.
        const double t = lap[i].TimeMs + 0.3 * passMs;
        const TGhostPlace& a = lap[i];
        const TGhostPlace& b = lap[i + 1];
        const double part = (t - a.TimeMs) / (b.TimeMs - a.TimeMs);
        const TGhostPlace between{t, a.BodyLeft + (b.BodyLeft - a.BodyLeft) * part, a.BodyTop + (b.BodyTop - a.BodyTop) * part,
                                  a.HeadLeft + (b.HeadLeft - a.HeadLeft) * part, a.HeadTop + (b.HeadTop - a.HeadTop) * part};
        // A millisecond is 0.1 px at that speed, so the limit comes to 0.03125 + 0.00625 = 0.0375
        // px.
        QVERIFY2(Furthest(path.At(t), between) <= 1.0 / 32 + 0.1 / 16, qPrintable(QString("at %1 ms").arg(t)));
    }
    // A resize moves each kept place by whole pixels: it adds nothing to the error of keeping it.
    path.Rescale(scale);
    const std::vector<TGhostPlace> moved = path.Places();
    QCOMPARE(moved.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        // Expected from the kept places and not from the lap, since keeping them may already have
        // rounded them. The time is not scaled.
        const TGhostPlace posts{kept[i].TimeMs, ScaledPlace(kept[i].BodyLeft, scale), ScaledPlace(kept[i].BodyTop, scale),
                                ScaledPlace(kept[i].HeadLeft, scale), ScaledPlace(kept[i].HeadTop, scale)};
        QCOMPARE(moved[i], posts);
    }
}

void GhostPathTest::tenMinutesInHalfAMebibyte_data()
{
    QTest::addColumn<double>("passMs");
    QTest::newRow("100 places a second") << 10.0;
    QTest::newRow("passes of 10.4 ms") << 10.4;
    QTest::newRow("passes of 26 ms") << 26.0;
    QTest::newRow("a slow machine's passes of 37 ms") << 37.0;
}

void GhostPathTest::tenMinutesInHalfAMebibyte()
{
    QFETCH(double, passMs);
    const std::vector<TGhostPlace> lap = RoundTheOval(passMs, 700000);
    TGhostPath path;
    for (const TGhostPlace& p : lap)
        path.Add(p);
    // Passes start at 0, hence the one added: 600000 / 37 = 16216.2 gives 16217 places.
    const size_t tenMinutes = size_t(std::floor(600000 / passMs)) + 1;
    QCOMPARE(path.Size(), tenMinutes);
    QVERIFY(path.Back().TimeMs <= 600000);
    QVERIFY(path.Back().TimeMs > 600000 - passMs);
    // Looking past the recorded stretch gives the last place kept, with its own time.
    QCOMPARE(path.At(650000), path.Back());
    // A finish after the limit adds no place either, so AddLast cannot carry the path past its
    // bound.
    path.AddLast(lap.back());
    QCOMPARE(path.Size(), tenMinutes);
    // For 60001 places this leaves about 8.7 bytes each, where five doubles would take 40.
    QVERIFY2(path.KeptBytes() <= 512 * 1024, qPrintable(QString::number(path.KeptBytes())));
}

void GhostPathTest::resizeMovesPlacesAsPosts_data()
{
    QTest::addColumn<double>("place");
    QTest::addColumn<long double>("scale");
    QTest::addColumn<double>("moved");
    // The posts' rule: a post at Left 465, Top 335 goes to 581, 419 at a = 1.5 and to 349, 251 at a = 0.5.
    QTest::newRow("465 at 1.5") << 465.0 << 1.5L << 581.0;
    QTest::newRow("335 at 1.5") << 335.0 << 1.5L << 419.0;
    QTest::newRow("465 at 0.5") << 465.0 << 0.5L << 349.0;
    QTest::newRow("335 at 0.5") << 335.0 << 0.5L << 251.0;
    // What is rounded is the shift, not the place: 100.25 / 4 = 25.06 gives 25 whole pixels.
    QTest::newRow("a fraction keeps its fraction") << 100.25 << 1.5L << 125.25;
    // Half of the extra scale counts: 400 * (2 - 1) / 2 = 200 is added, where plain scaling would
    // give 800.
    QTest::newRow("not a plain scale") << 400.0 << 2.0L << 600.0;
}

void GhostPathTest::resizeMovesPlacesAsPosts()
{
    QFETCH(double, place);
    QFETCH(long double, scale);
    QFETCH(double, moved);
    QCOMPARE(ScaledPlace(place, scale), moved);
    // The way back has to undo the rounding too: 581 / 1.25 is 464.8, not the 465 it came from.
    QCOMPARE(UnscaledPlace(moved, scale), place);
}

void GhostPathTest::designPlacesComeBackFromTheWindow()
{
    TCourseScale scale;
    QVERIFY(scale.Identity());
    const TGhostPlace design{40, 504, 346, 518, 329};
    // Set replaces the scale in force and does not multiply into it. The time, 40, passes through
    // both ways unchanged.
    scale.Set(1.5L);
    // 504 -> 630; 346 -> 432 (86.5 to the even 86); 518 -> 648 (129.5 -> 130); 329 -> 411 (82.25).
    QCOMPARE(scale.ToWindow(design), (TGhostPlace{40, 630, 432, 648, 411}));
    QCOMPARE(scale.ToDesign(scale.ToWindow(design)), design);
    // The next layout starts from the design again: 504 - 50.4 -> 454, 346 - 34.6 -> 311, 518 - 51.8 -> 466,
    // 329 - 32.9 -> 296, not 0.8 of the places at 1.5.
    scale.Set(0.8L);
    QCOMPARE(scale.ToWindow(design), (TGhostPlace{40, 454, 311, 466, 296}));
    QCOMPARE(scale.ToDesign(scale.ToWindow(design)), design);
    scale.Set(1);
    QVERIFY(scale.Identity());
    QCOMPARE(scale.ToWindow(design), design);
}

void GhostPathTest::outlineRegionHoldsTheOutline_data()
{
    QTest::addColumn<QRect>("box");
    QTest::newRow("Easy's body") << QRect(504, 346, 56, 56);
    QTest::newRow("Expert's head, odd") << QRect(516, 327, 35, 35);
    // Negative coordinates would fall off a picture drawn from its origin; the shift by 100 in the
    // test brings this box to 90, 87.
    QTest::newRow("across the window's top left") << QRect(-10, -13, 28, 28);
}

void GhostPathTest::outlineRegionHoldsTheOutline()
{
    QFETCH(QRect, box);
    QImage picture(1200, 800, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // Drawn as the window draws it, straight onto the picture.
    QPainter draw(&picture);
    draw.translate(100, 100);
    draw.setPen(QColor::fromRgb(0xE8A0A0));
    // Without smoothing a pixel is either drawn or left white, so the comparison below needs no
    // threshold.
    draw.setRenderHint(QPainter::Antialiasing, false);
    // The half pixel puts the thin pen on pixel centres: a 56 px box at 504 gets an ellipse from
    // 504.5 to 559.5, on the pixels 504 to 559.
    draw.drawEllipse(QRectF(box.left() + 0.5, box.top() + 0.5, box.width() - 1, box.height() - 1));
    draw.end();
    const QRegion region = TGhost::OutlineRegion(box);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                ++drawn;
                QVERIFY2(region.contains(QPoint(x - 100, y - 100)), qPrintable(QString("%1, %2").arg(x - 100).arg(y - 100)));
            }
    // Guards against an empty drawing, with which the loop above would pass without checking a
    // pixel.
    QVERIFY(drawn > 2 * box.width());
    // The rectangles of a QRegion do not overlap, so their areas add up. A filled disc covers
    // about 78.5% of its box, so staying below three quarters shows that the middle is left out:
    // for 56 px, below 2352 of 3136.
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    QVERIFY2(area * 4 < qint64(box.width()) * box.height() * 3, qPrintable(QString::number(area)));    // a ring, not its box
}

void GhostPathTest::keptAcrossARestart()
{
    // Saving and loading go through two separate objects, so Load has the saved file to go by and
    // nothing the first object held.
    QVERIFY(files().Save(Best, UpAndRight()));
    const std::optional<TGhostPath> read = files().Load(Best);
    QVERIFY(read);
    QCOMPARE(read->Places(), UpAndRight().Places());
    QCOMPARE(warnings, QStringList());
}

void GhostPathTest::anotherLapsPathIsNoGhost()
{
    QVERIFY(files().Save(Best, UpAndRight()));
    TLap other = Best;
    other.TimeMs = 1999;
    QVERIFY(!files().Load(other));
    TLap harder = Best;
    harder.BugSize = 1;
    QVERIFY(!files().Load(harder));
    // The path of another lap is refused without being moved aside and without a warning, unlike a
    // broken one.
    QVERIFY(files().Load(Best));     // left as it was
    QCOMPARE(warnings, QStringList());
}

void GhostPathTest::brokenPathIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("contents");    // "<fifo>": a named pipe in its place
    QTest::newRow("cut short") << QByteArray(R"({"version": 1, "bugSize": "Easy", "lap": {"when": "2026-12-22T16:30:00",)");
    // A place takes five numbers, time first, so seven leave the second place incomplete. The lap
    // is that of Best, so the refusal cannot come from a different lap.
    QTest::newRow("places out of step")
        << QByteArray(R"({"version": 1, "bugSize": "Easy", "lap": {"when": "2026-12-22T16:30:00", "timeMs": 2000,)"
                      R"( "distance": 200}, "places": [0, 504, 346, 518, 329, 10, 504]})");
    // The second place is at 0 ms after one at 10, while a lookup by time relies on times that
    // rise.
    QTest::newRow("going back in time")
        << QByteArray(R"({"version": 1, "bugSize": "Easy", "lap": {"when": "2026-12-22T16:30:00", "timeMs": 2000,)"
                      R"( "distance": 200}, "places": [10, 504, 346, 518, 329, 0, 504, 345, 518, 328]})");
    // Many JSON readers keep one of two members with the same name and would pass over this in
    // silence.
    QTest::newRow("a repeated list of places")
        << QByteArray(R"({"version": 1, "bugSize": "Easy", "lap": {"when": "2026-12-22T16:30:00", "timeMs": 2000,)"
                      R"( "distance": 200}, "places": [0, 504, 346, 518, 329], "places": []})");
    // Opening a pipe for reading normally blocks until a writer turns up, so a plain open and read
    // here would hang the test.
    QTest::newRow("a named pipe") << QByteArray("<fifo>");
}

void GhostPathTest::brokenPathIsKeptAside()
{
    QFETCH(QByteArray, contents);
    TGhostFiles ghosts = files();
    const QString path = ghosts.Path(0);
    // init() removed the folder, and neither mkfifo nor QFile creates one.
    QVERIFY(QDir().mkpath(dir.path() + "/tarnwick"));
    if (contents == "<fifo>") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QVERIFY(!ghosts.Load(Best));
    QCOMPARE(warnings.size(), 1);
    // QDir::System is needed to list a named pipe, which is not a regular file.
    const QStringList aside = QDir(dir.path() + "/tarnwick").entryList({"ghost-Easy.json.unreadable-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(warnings[0].contains(path) && warnings[0].contains(aside[0]) && warnings[0].contains("without a ghost"),
             qPrintable(warnings[0]));
    if (contents != "<fifo>")
        QCOMPARE(Contents(dir.path() + "/tarnwick/" + aside[0]), contents);
    // With the broken one out of the way, the same object can save and load under that name again.
    QVERIFY(ghosts.Save(Best, UpAndRight()));
    QVERIFY(ghosts.Load(Best));
}

void GhostPathTest::forget()
{
    QVERIFY(files().Save(Best, UpAndRight()));
    // Takes no lap, and the file itself has to go, so that a later object on this folder finds
    // nothing.
    files().Forget();
    QVERIFY(!QFile::exists(files().Path(Best)));
    QVERIFY(!files().Load(Best));
}

void GhostPathTest::noHomeTouchesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");    // of ghost-Easy.json in the folder the game was started from
    QTest::newRow("a broken path") << QByteArray(R"({"version": 1, "bugSize": "Easy", "lap": )");
    QTest::newRow("this lap's path") << QByteArray();     // as the files of a real folder keep it
}

// Without a usable home the ghost files are nowhere: nothing in the current folder is read, moved or written.
void GhostPathTest::noHomeTouchesNothing()
{
    QFETCH(QByteArray, contents);
    if (contents.isEmpty()) {
        // A sound path of this very lap is the harder case: if the current folder were read by
        // mistake, Load could succeed.
        QVERIFY(files().Save(Best, UpAndRight()));
        contents = Contents(files().Path(Best));
    }
    const QString startedIn = dir.path() + "/started-here";
    QVERIFY(QDir().mkpath(startedIn));
    Write(startedIn + "/ghost-Easy.json", contents);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startedIn));
    // Qt takes an empty directory name for the current folder, so a missing home could otherwise
    // lead to the file placed here.
    TGhostFiles nowhere(QString(), [this](const QString& L) { warnings << L; });
    // Results are stored and checked later: a failing QVERIFY returns at once and would leave the
    // process in this folder for the tests that follow.
    const bool loaded = nowhere.Load(Best).has_value();
    const bool saved = nowhere.Save(Best, UpAndRight());
    nowhere.Forget();
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!loaded);
    QVERIFY(!saved);
    // Hidden and system entries are listed too, so a temporary or set-aside file left behind would
    // show.
    QCOMPARE(QDir(startedIn).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"ghost-Easy.json"});
    QCOMPARE(Contents(startedIn + "/ghost-Easy.json"), contents);
    QCOMPARE(warnings, QStringList());
}

QTEST_MAIN(GhostPathTest)
#include "test_ghostpath.moc"
