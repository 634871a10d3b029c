// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QMenu>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QAbstractButton>
#include <QScreen>

#include "Ghost.h"
#include "Rounding.h"
#include "GhostFiles.h"
#include "PlayerSettings.h"
#include "RecordStore.h"
#include "U_Tarnwick2.h"
#include "game_support.h"
#include "popups.h"
#include "test_files.h"

namespace {
constexpr long double HalfPi = ExtendedPi / 2;
const TLap Best{"2026-12-22T16:30:00", 0, 20000, 1400, false};
constexpr QRgb Outline = 0xFFE8A0A0;     // TGhost::OutlineColor as the screen shows it
constexpr QRgb BugRed = 0xFFFF0000;

// Easy's bug at home, then 100 px up in a second, then 100 px right in another.
TGhostPath UpAndRight()
{
    TGhostPath path;
    path.Add({0, 504, 346, 518, 329});
    path.Add({1000, 504, 246, 518, 229});
    path.Add({2000, 604, 246, 618, 229});
    return path;
}

QImage OnScreen(TForm1* f)
{
    QWidget* w = f->Handle();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Repainted(TForm1* f)
{
    return f->Handle()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The box around the pixels in which two pictures differ; empty when they are the same.
QRect Differences(const QImage& A, const QImage& B)
{
    QRect box;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}


int Count(const QImage& I, const QRect& Area, QRgb Colour)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            n += I.pixel(x, y) == Colour;
    return n;
}
}

class GhostTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<TRecordStore> store;
    std::unique_ptr<TGhostFiles> ghosts;
    QStringList warnings;
    RaceDriver driver{fakes.Clock, f};

    void open(bool Ghost)
    {
        QVERIFY(OpenShownGame(f));
        const auto warn = [this](const QString& Line) { warnings << Line; };
        store = std::make_unique<TRecordStore>(dir.path(), warn);
        store->Load();
        ghosts = std::make_unique<TGhostFiles>(dir.path(), warn);
        f->Records = store.get();
        f->Ghosts = ghosts.get();
        f->RaceTheGhost = Ghost;
    }
    void seedBest()
    {
        store->Add(Best);
        QVERIFY(ghosts->Save(Best, UpAndRight()));
    }
    // The race time of the pass now running is Ms: the fake clock moves 10 ms a pass by itself.
    void passAt(double Ms)
    {
        fakes.Clock.Time = raceStart + Ms / 86400000.0;
    }
    TDateTime raceStart = 0;

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        warnings.clear();
        driver.OnPass = nullptr;
        driver.OnFlash = nullptr;
    }
    void cleanup()
    {
        CloseGame(fakes, f);
    }

    void ghostAtTheKeptPlaces_data();
    void ghostAtTheKeptPlaces();
    void ghostUnderTheBugAndRepaintedWhereItMoves();
    void drawnAnewAtMostFourteenTimesASecond_data();
    void drawnAnewAtMostFourteenTimesASecond();
    void ghostCollidesWithNothing();
    void newBestKeepsItsPath();
    void switchedOnInTheMenuAndRemembered();
    void offOrBrokenMeansNoGhost_data();
    void offOrBrokenMeansNoGhost();
    void onlyANewBestReplacesThePath_data();
    void onlyANewBestReplacesThePath();
    void outlineGoneAfterResetAndForget_data();
    void outlineGoneAfterResetAndForget();
};

void GhostTest::ghostAtTheKeptPlaces_data()
{
    QTest::addColumn<QList<int>>("sizes");        // the outer size in turn, in halves of the design's: 3 is 1.5 times
    QTest::addColumn<QList<QRect>>("bodies");     // at race times 0, 250, 1400 and 5000 ms
    QTest::addColumn<QList<QRect>>("heads");
    const QList<QRect> designBodies{{504, 346, 56, 56}, {504, 321, 56, 56}, {544, 246, 56, 56}, {604, 246, 56, 56}};
    const QList<QRect> designHeads{{518, 329, 28, 28}, {518, 304, 28, 28}, {558, 229, 28, 28}, {618, 229, 28, 28}};
    QTest::newRow("scale 1") << QList<int>{} << designBodies << designHeads;
    QTest::newRow("grown by half and back") << QList<int>{3, 2} << designBodies << designHeads;
    // Grown by half: 504 -> 630, 346 -> 432, 246 -> 308, 604 -> 755, 518 -> 648, 329 -> 411, 229 -> 286, 618 -> 772;
    // at 250 ms the body's top 432 - 124 / 4 = 401 and the head's 411 - 125 / 4 = 379.75, at 1400 ms the body's
    // left 630 + 0.4 * 125 = 680 and the head's 648 + 0.4 * 124 = 697.6.
    QTest::newRow("grown by half") << QList<int>{3}
                                   << QList<QRect>{{630, 432, 56, 56}, {630, 401, 56, 56}, {680, 308, 56, 56}, {755, 308, 56, 56}}
                                   << QList<QRect>{{648, 411, 28, 28}, {648, 380, 28, 28}, {698, 286, 28, 28}, {772, 286, 28, 28}};
}

void GhostTest::ghostAtTheKeptPlaces()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<QRect>, bodies);
    QFETCH(QList<QRect>, heads);
    open(true);
    seedBest();
    // The course scales by the outer size: a = 1.5 exactly, as the window's outer size is even both ways.
    const int frameWidth = f->Width() - f->ClientWidth(), frameHeight = f->Height() - f->ClientHeight();
    const int halfWidth = f->Width() / 2, halfHeight = f->Height() / 2;
    QCOMPARE(f->Width() % 2 + f->Height() % 2, 0);
    for (int halves : sizes) {
        f->Handle()->resize(halfWidth * halves - frameWidth, halfHeight * halves - frameHeight);
        QCoreApplication::processEvents();
        QCOMPARE(f->Shape1->Left(), halves == 3 ? 581 : 465);    // the posts' own move at a = 1.5
    }
    QList<QRect> seenBodies, seenHeads;
    const QList<double> times{0, 250, 1400, 5000};
    driver.OnFlash = [&](int Pause) {
        if (Pause == FlashPauses)
            raceStart = fakes.Clock.Time;     // the race's clock starts right after the last pause, on the fake clock
    };
    driver.OnPass = [&](int n) {
        if (n > 1) {
            seenBodies << f->GhostView().BodyBox().value_or(QRect());
            seenHeads << f->GhostView().HeadBox().value_or(QRect());
        }
        if (n > times.size()) {
            driver.Stop();
            return;
        }
        passAt(times[n - 1]);
    };
    driver.Run();
    QCOMPARE(seenBodies, bodies);
    QCOMPARE(seenHeads, heads);
    QCOMPARE(warnings, QStringList());
}

void GhostTest::ghostUnderTheBugAndRepaintedWhereItMoves()
{
    open(true);
    seedBest();
    QString fault;
    QImage at100;
    driver.OnFlash = [&](int Pause) {
        if (Pause == FlashPauses)
            raceStart = fakes.Clock.Time;
    };
    driver.OnPass = [&](int n) {
        const QRect wrong = Differences(OnScreen(f), Repainted(f));
        if (!wrong.isEmpty() && fault.isEmpty())
            fault = QString("after pass %1 the window differs in %2,%3 %4x%5")
                        .arg(n - 1).arg(wrong.x()).arg(wrong.y()).arg(wrong.width()).arg(wrong.height());
        if (n == 12)
            at100 = OnScreen(f);
        if (n > 220 || !fault.isEmpty()) {
            driver.Stop();
            return;
        }
        passAt(n <= 12 ? n * 100 / 12.0 : 100 + (n - 12) * 10);     // 100 ms at the 12th pass, then 10 ms a pass
        f->VBar->SetPosition(n < 12 ? 0 : 30);
        f->AngleBar->SetPosition(n < 100 ? 0 : 40);
    };
    driver.Run();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!at100.isNull());
    // At 100 ms the ghost's body is 10 px above the bug's, 504, 336: its left rim, in the rows of its middle, lies
    // beside the bug; its bottom rim lies inside the bug's body, which is painted over it.
    QVERIFY(Count(at100, QRect(503, 360, 3, 9), Outline) >= 4);
    QCOMPARE(Count(at100, QRect(525, 389, 15, 3), Outline), 0);
    QVERIFY(Count(at100, QRect(525, 389, 15, 3), BugRed) >= 40);
    // Under the posts too: none of its colour on a post it would cross.
    QCOMPARE(Count(at100, QRect(465, 335, 20, 19), Outline), 0);
}

void GhostTest::drawnAnewAtMostFourteenTimesASecond_data()
{
    QTest::addColumn<int>("pixelsPerSecond");
    QTest::newRow("full speed") << 100;
    QTest::newRow("half speed, a pixel every other pass") << 50;
    QTest::newRow("a fifth, a pixel every fifth pass") << 20;
}

void GhostTest::drawnAnewAtMostFourteenTimesASecond()
{
    // A best lap straight up from home for a second, then standing there; the bug stays home, 10 ms a pass.
    QFETCH(int, pixelsPerSecond);
    open(true);
    TGhostPath up;
    up.Add({0, 504, 346, 518, 329});
    up.Add({1000, 504, 346.0 - pixelsPerSecond, 518, 329.0 - pixelsPerSecond});
    store->Add(Best);
    QVERIFY(ghosts->Save(Best, up));
    int drawings = 0;
    QList<int> drawnAt;     // the passes of the first second at which it was drawn anew
    std::optional<QRect> drawn;
    driver.OnPass = [&](int n) {
        const std::optional<QRect> now = f->GhostView().BodyBox();
        if (n <= 101 && now != drawn) {     // the passes of the first second: the moving replay
            ++drawings;
            drawnAt << n;
        }
        drawn = now;
        if (n > 150)
            driver.Stop();
    };
    driver.Run();
    // Once at the start, then at most every 70 ms of race time: 1 + 14 in a second, whatever the speed. Moving
    // by a pixel at least in 70 ms, it is drawn anew every 7th pass of 10 ms, neither sooner nor later.
    QVERIFY2(drawings <= 15, qPrintable(QString::number(drawings)));
    QVERIFY(drawings >= 10);
    QStringList gaps;
    for (qsizetype i = 1; i < drawnAt.size(); ++i)
        if (drawnAt[i] - drawnAt[i - 1] != 7)
            gaps << QString("passes %1 to %2").arg(drawnAt[i - 1]).arg(drawnAt[i]);
    QVERIFY2(gaps.isEmpty(), qPrintable("drawn anew other than every 70 ms of race time: " + gaps.join(", ")));
    QCOMPARE(drawings, 15);
    // Stopped at the path's end, it is drawn where it stands.
    QCOMPARE(drawn, std::optional<QRect>(QRect(504, 346 - pixelsPerSecond, 56, 56)));
    QCOMPARE(f->GhostView().HeadBox(), std::optional<QRect>(QRect(518, 329 - pixelsPerSecond, 28, 28)));
}

void GhostTest::ghostCollidesWithNothing()
{
    // The same race twice, the ghost sitting on the Start gate's left post and the bug's way, against none.
    struct Result { int Beeps; QString Distance, Message; int Left, Top; };
    std::vector<Result> results;
    for (bool ghost : {true, false}) {
        open(ghost);
        TGhostPath onThePost;
        onThePost.Add({0, 447, 317, 460, 300});
        onThePost.Add({3000, 504, 250, 518, 233});
        store->Add(Best);
        QVERIFY(ghosts->Save(Best, onThePost));
        const int beeps = fakes.Sound.Beeps;
        driver.OnPass = [&](int n) {
            // Straight at the Start gate's right post, 50 ms a pass: it backs off and beeps, again and again.
            f->Heading = std::atan2(374.0L - 344, 593.0L - 532);
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(0);
            fakes.Clock.Advance(0.04);
            if (n > 40)
                driver.Stop();
        };
        driver.Run();
        QCOMPARE(f->GhostView().BodyBox().has_value(), ghost);
        results.push_back({fakes.Sound.Beeps - beeps, f->DistanceLbl->Caption(), f->MsgLbl->Caption(), f->Body->Left(),
                           f->Body->Top()});
        CloseGame(fakes, f);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }
    QVERIFY(results[1].Beeps > 0);
    QCOMPARE(results[0].Beeps, results[1].Beeps);
    QCOMPARE(results[0].Distance, results[1].Distance);
    QCOMPARE(results[0].Message, results[1].Message);
    QCOMPARE(results[0].Left, results[1].Left);
    QCOMPARE(results[0].Top, results[1].Top);
    QCOMPARE(warnings, QStringList());
}

void GhostTest::newBestKeepsItsPath()
{
    open(false);     // kept whether the ghost is raced or not
    store->Add({"2026-12-22T16:00:00", 0, 600500, 30, true});
    auto race = [&](double Seconds) {
        driver.OnFlash = [&](int Pause) {
            if (Pause == FlashPauses)
                raceStart = fakes.Clock.Time;
        };
        driver.OnPass = [&, Seconds](int n) {
            // Standing at home until Seconds, then reversing over the End line: a lap with penalty.
            if (n == 1)
                passAt(Seconds * 1000);
            f->Heading = HalfPi;
            f->VBar->SetPosition(n == 1 ? 0 : -100);
            if (n > 80)
                driver.Stop();
        };
        driver.Run();
    };
    race(2);
    QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    QCOMPARE(QDir(dir.path()).entryList({"ghost-*"}, QDir::Files), QStringList());     // no clean lap: no best, no path

    // A clean lap: the gates jumped through in one pass each, clockwise, the last one over the End line.
    std::vector<TGhostPlace> passes;
    Point at = EasyHome;
    driver.OnFlash = [&](int Pause) {
        if (Pause == FlashPauses)
            raceStart = fakes.Clock.Time;
    };
    driver.OnPass = [&](int n) {
        CleanLapPass(f, fakes.Clock, at, n);
        if (n > 1)
            passes.push_back({0, double(f->Body->Left()), double(f->Body->Top()), double(f->Head->Left()),
                              double(f->Head->Top())});
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
    const std::vector<TLap> ranked = RankedLaps(store->Laps(), 0, 1);
    QCOMPARE(ranked.size(), size_t(1));
    TGhostFiles again(dir.path(), [this](const QString& Line) { warnings << Line; });
    const std::optional<TGhostPath> kept = again.Load(ranked[0]);
    QVERIFY(kept);
    // A place per pass, from home to the finish, in the window's pixels at scale 1 (the shapes round them).
    QCOMPARE(kept->Places().size(), CleanLapCourse.size() + 1);
    QCOMPARE(kept->Places().front().TimeMs, 10.0);
    QCOMPARE(Round(kept->Places().front().BodyLeft), 504);
    QCOMPARE(Round(kept->Places().front().BodyTop), 346);
    QCOMPARE(Round(kept->Places().back().HeadTop), f->Head->Top());
    QCOMPARE(Round(kept->Places().back().BodyLeft), f->Body->Left());
    for (size_t i = 1; i < kept->Places().size(); ++i)
        QVERIFY(kept->Places()[i].TimeMs > kept->Places()[i - 1].TimeMs);
    QCOMPARE(warnings, QStringList());
}

void GhostTest::switchedOnInTheMenuAndRemembered()
{
    open(false);
    seedBest();
    TPlayerSettings settings(dir.path() + "/config", [this](const QString& Line) { warnings << Line; });
    settings.Load();
    f->Settings = &settings;
    const auto rightClick = [&](const QString& Choose) { return RightClickMenu(f->Handle(), Background, Choose); };
    QVERIFY(rightClick({}).contains("Race against your best lap"));     // off by default
    rightClick("Race against your best lap");
    QVERIFY(settings.Ghost());
    TPlayerSettings reread(dir.path() + "/config");
    reread.Load();
    QVERIFY(reread.Ghost());
    QVERIFY(rightClick({}).contains("Race against your best lap (checked)"));
    bool seen = false;
    driver.OnPass = [&](int n) {
        seen = seen || f->GhostView().BodyBox().has_value();
        if (n > 3)
            driver.Stop();
    };
    driver.Run();
    QVERIFY(seen);
    rightClick("Race against your best lap");
    QVERIFY(!settings.Ghost());
    seen = false;
    driver.Run();
    QVERIFY(!seen);
    f->Settings = nullptr;
    QCOMPARE(warnings, QStringList());
}

void GhostTest::offOrBrokenMeansNoGhost_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("file");     // empty: the path kept for the best lap
    QTest::addColumn<int>("version");         // the kept path's format version, changed to this
    QTest::addColumn<bool>("warned");
    QTest::newRow("switched off") << false << QByteArray() << 1 << false;
    QTest::newRow("a broken path") << true << QByteArray("{\"version\": 1, \"places\": [") << 1 << true;
    // Whole and of the best lap, but of another format: not read as this one.
    QTest::newRow("a path of format version 2") << true << QByteArray() << 2 << true;
    QTest::newRow("a path of format version 0") << true << QByteArray() << 0 << true;
}

void GhostTest::offOrBrokenMeansNoGhost()
{
    QFETCH(bool, on);
    QFETCH(QByteArray, file);
    QFETCH(int, version);
    QFETCH(bool, warned);
    open(on);
    seedBest();
    if (version != 1) {
        QJsonObject kept = QJsonDocument::fromJson(Contents(ghosts->Path(Best))).object();
        QCOMPARE(kept.value("version").toInt(), 1);
        kept["version"] = version;
        file = QJsonDocument(kept).toJson();
    }
    if (!file.isEmpty()) {
        QFile broken(ghosts->Path(Best));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(file);
    }
    bool seen = false;
    driver.OnPass = [&](int n) {
        seen = seen || f->GhostView().BodyBox().has_value();
        if (n > 20)
            driver.Stop();
    };
    driver.Run();
    QVERIFY(!seen);
    QCOMPARE(warnings.size(), int(warned));
    if (warned)
        QVERIFY2(warnings[0].contains(ghosts->Path(Best)) && warnings[0].contains("without a ghost"), qPrintable(warnings[0]));
    QCOMPARE(f->MsgLbl->Caption(), QString());     // the race ran on
}

void GhostTest::onlyANewBestReplacesThePath_data()
{
    QTest::addColumn<TLap>("best");     // the best lap kept before the clean lap, about 12.3 + 9 s
    QTest::addColumn<bool>("replaced");
    QTest::newRow("a faster clean lap") << TLap{"2026-12-22T16:30:00", 0, 3600000, 1400, false} << true;
    QTest::newRow("a slower clean lap") << TLap{"2026-12-22T16:30:00", 0, 1000, 1400, false} << false;
    QTest::newRow("a slower clean lap, over a shorter way") << TLap{"2026-12-22T16:30:00", 0, 1000, 99999, false} << false;
    QTest::newRow("a slower lap of another Bug Size is no rival") << TLap{"2026-12-22T16:30:00", 2, 1000, 1400, false} << true;
}

void GhostTest::onlyANewBestReplacesThePath()
{
    QFETCH(TLap, best);
    QFETCH(bool, replaced);
    open(true);
    store->Add(best);
    QVERIFY(ghosts->Save(best, UpAndRight()));
    const QByteArray before = Contents(ghosts->Path(best));
    Point at = EasyHome;
    driver.OnPass = [&](int n) {
        CleanLapPass(f, fakes.Clock, at, n, 12.345);
        if (n == 9)
            f->RaceClock->TimerTick(nullptr);     // the last tick before the End line: the lap's time
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
    const TLap lap = store->Laps().back();
    QVERIFY(lap.TimeMs > 1000 && lap.TimeMs < 3600000);
    TGhostFiles again(dir.path(), [this](const QString& Line) { warnings << Line; });
    QCOMPARE(again.Load(lap).has_value(), replaced);
    if (best.BugSize == lap.BugSize)     // the previous best's path goes with its place, and only then
        QVERIFY2((Contents(ghosts->Path(best)) == before) != replaced,
                 replaced ? "the previous best lap's path outlived its place" : "a lap that is not the best replaced the best lap's path");
    else
        QCOMPARE(Contents(ghosts->Path(best)), before);     // another Bug Size's path is left alone
    QCOMPARE(warnings, QStringList());
}

void GhostTest::outlineGoneAfterResetAndForget_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Reset during the race") << "reset";
    QTest::newRow("Reset after the race") << "reset after";
    QTest::newRow("Forget best laps after the race") << "forget";
}

void GhostTest::outlineGoneAfterResetAndForget()
{
    QFETCH(QString, how);
    open(true);
    seedBest();
    driver.OnPass = [&](int n) {
        if (n == 30 && how == "reset")
            f->ResetBtnClick(f->ResetBtn);
        if (n == 30)
            driver.Stop();
    };
    driver.Run();
    if (how == "reset") {
        QVERIFY(!f->GhostView().BodyBox());
    } else {
        QVERIFY2(f->GhostView().BodyBox() && Count(OnScreen(f), f->Handle()->rect(), Outline) > 0,
                 "the ghost was not drawn in the race");
        if (how == "reset after") {
            f->ResetBtnClick(f->ResetBtn);
        } else {
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            RightClickMenu(f->Handle(), Background, QString::fromUtf8("Forget best laps…"));
            QVERIFY(!QFile::exists(ghosts->Path(Best)));
        }
    }
    QCoreApplication::processEvents();
    QVERIFY2(!f->GhostView().BodyBox() && !f->GhostView().HeadBox(), "the ghost is still placed");
    QCOMPARE(Count(OnScreen(f), f->Handle()->rect(), Outline), 0);
    // And the next race has none: after Forget no path is left to replay.
    bool seen = false;
    driver.OnPass = [&](int n) {
        seen = seen || f->GhostView().BodyBox().has_value();
        if (n == 20)
            driver.Stop();
    };
    driver.Run();
    QCOMPARE(seen, how != "forget");
}

QTEST_MAIN(GhostTest)
#include "test_ghost.moc"
