// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cmath>
#include <optional>

#include "U_Tarnwick2.h"
#include "game_support.h"

namespace {
// Drives whole races through the shown window and checks motion, bounces, gates, finish times,
// Reset, Start and closing. A test hangs lambdas on the driver's flash and pass hooks, calls
// race(), which returns when the race is over, and then reads the form's captions, sliders and
// shapes. A hook runs during a wait, so what it sets in pass n shows its effect in pass n + 1 or
// after the race. The fake clock and the beep count are shared by all the tests, while window and
// driver are renewed for each one.
constexpr long double HalfPi = ExtendedPi / 2;
constexpr int BugLength = 31;      // centre to centre at the Easy size


// The number is padded on the left, so empty sections are skipped: "    25 pixels traveled" gives
// 25. A caption with no leading number gives 0.
int DistanceShown(const QString& Caption)
{
    return Caption.section(' ', 0, 0, QString::SectionSkipEmpty).toInt();
}

// Trims the padding before converting, so "Turn angle=0, Direction=  -90" gives -90. Without
// "Direction=" the section is empty and the result is 0.
int DirectionShown(const QString& Caption)
{
    return Caption.section("Direction=", 1).trimmed().toInt();
}

// A click that waits in the message queue, as a player's click does while the program is busy.
void PostClick(TWinControl* C)
{
    QWidget* w = C->Handle();
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    const QPointF g = w->mapToGlobal(p);
    // postEvent takes ownership of the event and deletes it after delivery, so it has to come from
    // new. Nothing happens to the button until the program next processes its messages.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}
}

// Lets QTest hold headings in a long double column. It has to stand outside the unnamed namespace,
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(long double)

class RaceTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    // Optional because it is built on the window, which does not exist until init() has opened it.
    std::optional<RaceDriver> driver;

    void race() { driver->Run(); }
    void stop() { driver->Stop(); }

    // Puts the Easy bug with its body's centre at (X, Y), the head straight up; set during the flash.
    void placeBug(int X, int Y)
    {
        // Halves of the current widths turn a centre into a corner: at the Easy size,
        // placeBug(780, 342) puts the 56 px body at (752, 314) and the 28 px head at (766, 297),
        // its centre 31 px above the body's.
        f->Body->SetLeft(X - f->Body->Width() / 2);
        f->Body->SetTop(Y - f->Body->Height() / 2);
        f->Head->SetLeft(X - f->Head->Width() / 2);
        f->Head->SetTop(Y - BugLength - f->Head->Height() / 2);
    }
    // Fixes what the current pass will do: it covers Speed * Seconds pixels, so speed 100 for 0.25
    // s is a single 25 px step.
    void setPass(long double Heading, int Speed, int Angle, double Seconds = 0.01)
    {
        f->Heading = Heading;
        f->VBar->SetPosition(Speed);
        f->AngleBar->SetPosition(Angle);
        // The pass waits 10 ms by itself, so just the rest is added to the clock; the default of
        // 0.01 adds nothing.
        fakes.Clock.Advance(Seconds - 0.01);
    }

private slots:
    void init()
    {
        // The fakes outlive a single test, so beeps left from the test before would spoil the
        // counts.
        fakes.Sound.Beeps = 0;
        QVERIFY(OpenShownGame(f));
        driver.emplace(fakes.Clock, f);
    }
    void cleanup()
    {
        // The driver was built with f, so it goes before the window is closed.
        driver.reset();
        CloseGame(fakes, f);
    }

    void motion_data();
    void motion();
    void direction_data();
    void direction();
    void directionStaysInRangeWhileCircling();
    void postThreshold_data();
    void postThreshold();
    void postBounce();
    void edgeBounceSkipsGatesAndShapes();
    void overlapKeepsBeepingUntilClear();
    void postAndEdgeInOnePassBeepTwice();
    void gates_data();
    void gates();
    void reversingThroughTheEndLine();
    void bugSizeClickDuringARace();
    void autopilotLap();
    void reset_data();
    void reset();
    void resetServesWaitingKeysFirst();
    void startDuringARace_data();
    void startDuringARace();
    void resetDuringTheFlashStillRaces();
    void fiftyStartsKeepOneLevel();
    void closing_data();
    void closing();
};

void RaceTest::motion_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("angle");
    QTest::newRow("standing, full turn") << 0 << 90;
    QTest::newRow("forward") << 40 << 30;
    QTest::newRow("reversing") << -40 << 30;
}

// Passes 1 to 30 move the bug and pass 31 stops the race. The sliders are set in pass 1 and not
// earlier, since a race begins with them at zero.
void RaceTest::motion()
{
    QFETCH(int, speed);
    QFETCH(int, angle);
    constexpr int Passes = 30;     // 0.3 s: 12 pixels at 40 pixels per second
    QPoint before;
    driver->OnFlash = [&](int n) {
        if (n == 6)
            placeBug(780, 342);     // the middle of the course, clear of everything
    };
    driver->OnPass = [&](int n) {
        if (n == 1) {
            before = {f->Body->Left(), f->Body->Top()};
            f->VBar->SetPosition(speed);
            f->AngleBar->SetPosition(angle);
        }
        if (n == Passes + 1)
            stop();
    };
    race();
    QCOMPARE(driver->Pass, Passes + 1);
    // The number is padded to six places, even when it is 0. That tells a distance written by a
    // pass from the plain "0 pixels traveled" a race starts with.
    QCOMPARE(f->DistanceLbl->Caption(), QString("%1 pixels traveled").arg(std::abs(speed) * Passes / 100, 6));
    const int dy = f->Body->Top() - before.y();
    const long double turned = f->Heading - HalfPi;
    if (speed == 0) {
        QCOMPARE(f->Body->Left(), before.x());
        QCOMPARE(dy, 0);
        // Exact comparison is meant: with the slider at full turn but no speed, the heading must
        // not be touched at all.
        QVERIFY(f->Heading == HalfPi);
        return;
    }
    // The turn is the distance times the sine of the slider's angle over 56: for 30 degrees and 12
    // pixels, 0.5 * 12 / 56, about 0.107 radians.
    const long double expectedTurn = std::sin(angle * ExtendedPi / 180) * 12 / 56;
    QVERIFY(std::fabs(std::fabs(turned) - expectedTurn) < 1e-3);
    if (speed > 0) {
        // Screen y grows downwards, so driving up makes dy negative. Whole-pixel positions and the
        // slight curve allow 11 as well as 12.
        QVERIFY(dy <= -11 && dy >= -12);
        QVERIFY2(turned < 0, "clockwise");
    } else {
        QVERIFY2(dy >= 11 && dy <= 12, "tail first");
        QVERIFY2(turned > 0, "anticlockwise");
        QVERIFY(f->Head->Top() < f->Body->Top());
    }
}

// Headings are in radians, anticlockwise from the right. The label keeps to whole degrees above
// -180 and up to 180, padded to five places, so both ways of writing "left" show 180.
void RaceTest::direction_data()
{
    QTest::addColumn<long double>("heading");
    QTest::addColumn<QString>("shown");
    QTest::newRow("up") << HalfPi << "   90";
    QTest::newRow("down") << -HalfPi << "  -90";
    QTest::newRow("right") << 0.0L << "    0";
    QTest::newRow("left, 180") << ExtendedPi << "  180";
    QTest::newRow("left, -180") << -ExtendedPi << "  180";
    QTest::newRow("up after 1000 turns") << HalfPi + 2000 * ExtendedPi << "   90";
    QTest::newRow("down after 1000 turns back") << -HalfPi - 2000 * ExtendedPi << "  -90";
}

void RaceTest::direction()
{
    QFETCH(long double, heading);
    QFETCH(QString, shown);
    driver->OnPass = [&](int n) {
        if (n == 1)
            setPass(heading, 0, 0);
        else
            stop();
    };
    race();
    QCOMPARE(f->ALabel->Caption(), "Turn angle=0, Direction=" + shown);
    QCOMPARE(f->VLabel->Caption(), QString("Speed=0"));
    // Bringing the angle into range is for the label alone; the heading itself keeps its thousand
    // turns, bit for bit.
    QVERIFY(f->Heading == heading);
}

void RaceTest::directionStaysInRangeWhileCircling()
{
    int checked = 0;
    driver->OnFlash = [&](int n) {
        if (n == 6)
            placeBug(780, 342);
    };
    driver->OnPass = [&](int n) {
        if (n == 1) {
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(90);
            return;
        }
        // The label read here was written by the pass before, and the heading has not moved since,
        // so the two belong together.
        const int d = DirectionShown(f->ALabel->Caption());
        QVERIFY2(d > -180 || f->ALabel->Caption().endsWith("-180"), qPrintable(f->ALabel->Caption()));
        QVERIFY(d <= 180 && d >= -180);
        const long double degrees = f->Heading * 180 / ExtendedPi;
        // The label may differ from the running heading by whole turns and by rounding to a
        // degree. Heading -190 shown as 170 differs by 360, whose remainder is 0. The 1e-9 covers
        // the step down to double.
        QVERIFY(std::fabs(std::remainder(double(d - degrees), 360.0)) <= 0.5 + 1e-9);
        ++checked;
        if (n == 2000)
            stop();
    };
    race();
    // A failed QVERIFY leaves just the lambda, not the test. The count shows that passes 2 to 2000
    // all got through their checks.
    QCOMPARE(checked, 1999);
    // About 2000 pixels on a circle of radius 56 turn the bug by roughly 35.7 radians, well past
    // the 30 asked for.
    QVERIFY2(f->Heading < HalfPi - 30, "five and more turns clockwise");
    QCOMPARE(fakes.Sound.Beeps, 0);
}

void RaceTest::postThreshold_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("beeps");
    QTest::newRow("37, standing") << 0 << 0;
    QTest::newRow("36.9, reversing towards the post") << -10 << 1;
    QTest::newRow("37.1, moving away") << 10 << 0;
}

// Pins the post's limit at exactly 37 px: one 10 ms pass at speed 10 moves the bug 0.1 px, which
// is enough to fall on either side of it.
void RaceTest::postThreshold()
{
    QFETCH(int, speed);
    QFETCH(int, beeps);
    // Shape5's centre is (967, 344); the 56 px body stands 37 px to its left, the head points away from it.
    driver->OnFlash = [&](int n) {
        if (n == 6) {
            placeBug(930, 344);
            // placeBug() leaves the head above the body, so it is moved to the left here to agree
            // with the heading of pi set in pass 1.
            f->Head->SetLeft(930 - BugLength - 14);
            f->Head->SetTop(344 - 14);
        }
    };
    int beepsInPass = -1;
    driver->OnPass = [&](int n) {
        if (n == 1) {
            setPass(ExtendedPi, speed, 0);
            beepsInPass = fakes.Sound.Beeps;
        } else {
            // First holds the count before the pass, then becomes the beeps of that one pass.
            beepsInPass = fakes.Sound.Beeps - beepsInPass;
            stop();
        }
    };
    race();
    QCOMPARE(beepsInPass, beeps);
    // A bounce replaces the speed by 2 in the opposite direction, so reversing at -10 becomes 2.
    // Without a bounce the slider stays as set.
    QCOMPARE(f->VBar->Position(), beeps ? 2 : speed);
}

void RaceTest::postBounce()
{
    // The head runs into Shape5 (centre 967, 344) in one 25 px pass.
    driver->OnFlash = [&](int n) {
        if (n == 6) {
            placeBug(890, 344);
            f->Head->SetLeft(890 + BugLength - 14);
            f->Head->SetTop(344 - 14);
        }
    };
    driver->OnPass = [&](int n) {
        if (n == 1) {
            // The head's centre goes from x = 921 to about 946, some 21 px from the post. The turn
            // is sin(10 degrees) * 25 / 56, about 0.078 radians clockwise.
            setPass(0, 100, 10, 0.25);
            // Stands for a speed key's step still pending, so that the check for 0 below proves
            // the bounce clears it.
            f->SpeedStep = 1;
            QCOMPARE(fakes.Sound.Beeps, 0);
        } else {
            stop();
        }
    };
    race();
    QCOMPARE(fakes.Sound.Beeps, 1);
    QCOMPARE(f->VBar->Position(), -2);
    QCOMPARE(f->AngleBar->Position(), 0);
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(f->TurnStep, 0);
    // After hitting a post the body stays where it was before the pass, while turn, head and
    // distance keep what the pass made of them.
    QCOMPARE(f->Body->Left(), 890 - 28);
    QCOMPARE(f->Body->Top(), 344 - 28);
    QVERIFY2(f->Heading < -0.07L, "the turn of the pass stays");
    QVERIFY2(f->Head->Left() > 890 + BugLength - 14 + 20, "the head keeps its advanced place");
    QCOMPARE(f->DistanceLbl->Caption(), QString("    25 pixels traveled"));
    QCOMPARE(f->MsgLbl->Caption(), QString());
}

void RaceTest::edgeBounceSkipsGatesAndShapes()
{
    // Reversing 25 px from home would take the tail over the End line; a tall credit line makes it the edge.
    driver->OnPass = [&](int n) {
        if (n == 1) {
            // The edge comes to y = 420. At home the body reaches down to 402, which is clear; 25
            // px further it would reach 427.
            f->StaticText1->SetHeight(f->ClientHeight() - 420);
            setPass(HalfPi, -100, 0, 0.25);
        } else {
            stop();
        }
    };
    race();
    QCOMPARE(driver->Pass, 2);
    QCOMPARE(fakes.Sound.Beeps, 1);
    // The same move without the tall credit line ends the race with a penalty, as
    // reversingThroughTheEndLine() shows. An empty message therefore means the gates were not
    // looked at.
    QCOMPARE(f->MsgLbl->Caption(), QString());
    // Unpadded, so this is still the caption from the start: the pass that hit the edge wrote no
    // distance.
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
    QCOMPARE(f->VBar->Position(), 2);
    QCOMPARE(f->Body->Left(), f->BodyHome.X);
    QCOMPARE(f->Body->Top(), f->BodyHome.Y);
    // Unlike at a post, the head goes back as well as the body.
    QCOMPARE(f->Head->Left(), f->HeadHome.X);
    QCOMPARE(f->Head->Top(), f->HeadHome.Y);
}

void RaceTest::overlapKeepsBeepingUntilClear()
{
    driver->OnFlash = [&](int n) {
        if (n == 6) {
            placeBug(950, 344);     // 17 px from Shape5's centre
            f->Head->SetLeft(950 - BugLength - 14);
            f->Head->SetTop(344 - 14);
        }
    };
    QList<int> speeds, beeps;
    driver->OnPass = [&](int n) {
        if (n == 1) {
            setPass(ExtendedPi, 0, 0);
            return;
        }
        // Read at the start of pass n, so these are the results of pass n - 1: the first entry, -2
        // with one beep, comes from pass 1.
        speeds << f->VBar->Position();
        beeps << fakes.Sound.Beeps;

        if (n <= 7)
            QCOMPARE(f->Body->Left(), 950 - 28);
        if (n == 7)
            setPass(ExtendedPi, 100, 0, 0.5);     // 50 px forward, to the left, clear of the post
        if (n == 8)
            stop();
    };
    race();
    // Each bounce turns the sign, and a standing bug counts as going forward. The jump in pass 7
    // leaves the body 67 px from the post, so 100 stays and the beeps stop at 6.
    QCOMPARE(speeds, (QList<int>{-2, 2, -2, 2, -2, 2, 100}));
    QCOMPARE(beeps, (QList<int>{1, 2, 3, 4, 5, 6, 6}));
    QCOMPARE(f->Body->Left(), 900 - 28);
    QCOMPARE(fakes.Sound.Beeps, 6);
}

void RaceTest::postAndEdgeInOnePassBeepTwice()
{
    // Standing on Shape5 (centre 967, 344) while a tall credit line puts the bottom edge through the bug.
    driver->OnFlash = [&](int n) {
        if (n == 6) {
            placeBug(950, 344);
            f->Head->SetLeft(950 - BugLength - 14);
            f->Head->SetTop(344 - 14);
        }
    };
    int beepsInPass = -1;
    driver->OnPass = [&](int n) {
        if (n == 1) {
            // The edge comes to y = 360, while the body spans 316 to 372.
            f->StaticText1->SetHeight(f->ClientHeight() - 360);
            setPass(ExtendedPi, 0, 0);
            beepsInPass = fakes.Sound.Beeps;
        } else {
            beepsInPass = fakes.Sound.Beeps - beepsInPass;
            stop();
        }
    };
    race();
    QCOMPARE(beepsInPass, 2);
    QCOMPARE(f->VBar->Position(), 2);     // to -2 by the post, back to +2 by the edge
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
}

void RaceTest::gates_data()
{
    QTest::addColumn<int>("missed");      // the one gate the race leaves out, -1 for none
    QTest::addColumn<bool>("wrongWay");   // the top gate crossed from right to left
    QTest::addColumn<QString>("message");
    QTest::newRow("every gate clockwise") << -1 << false << "Finished!";
    QTest::newRow("top gate the wrong way") << -1 << true << "Finished!";
    QTest::newRow("start gate left at once") << 0 << false << "Missed a gate, 10 minute penalty";
    QTest::newRow("top gate missed") << 1 << false << "Missed a gate, 10 minute penalty";
    QTest::newRow("right gate missed") << 2 << false << "Missed a gate, 10 minute penalty";
    QTest::newRow("bottom gate missed") << 3 << false << "Missed a gate, 10 minute penalty";
}

void RaceTest::gates()
{
    QFETCH(int, missed);
    QFETCH(bool, wrongWay);
    QFETCH(QString, message);
    // Each pass jumps: a gate counts where the bug's axis lands across it, never on the way. Each stop names the
    // gate its axis lands across (-1: none); a missed gate's stop is left out.
    struct Stop { Point At; int Gate; };
    // Gate -2 marks a stop that this row does not use. The wrong-way row jumps past the top gate
    // to x = 850 and then back to 760, so the gate is crossed from the right.
    const std::vector<Stop> route = {{{532, 87}, -1},
                                     {{790, 87}, wrongWay ? -2 : 1},
                                     {{850, 87}, wrongWay ? -1 : -2},
                                     {{760, 87}, wrongWay ? 1 : -2},
                                     {{1026, 250}, -1},
                                     {{1026, 330}, 2},
                                     {{900, 597}, -1},
                                     {{790, 597}, 3},
                                     {{534, 500}, -1},
                                     {{534, 420}, 4}};
    std::vector<Point> course;
    for (const Stop& s : route)
        if (s.Gate != -2 && (s.Gate != missed || missed < 0))
            course.push_back(s.At);
    Point at = EasyHome;
    const int first = missed == 0 ? 1 : 2;    // at home the axis straddles the Start gate, counted in pass 1
    TDateTime beforeTheEnd = -1;    // the clock's time as the last pass begins
    driver->OnPass = [&](int n) {
        if (n == 1)
            QVERIFY(f->Tag() == 0);
        if (n < first)
            return;
        const size_t leg = size_t(n - first);
        // The time is taken before the last jump, so that what the finish adds can be told apart
        // from the race's own time.
        if (leg + 1 == course.size())
            beforeTheEnd = f->RaceClock->currenttime();
        if (leg < course.size())
            JumpPass(f, fakes.Clock, at, course[leg]);
        else
            stop();
    };
    race();
    QCOMPARE(f->MsgLbl->Caption(), message);
    // Clockwise with no gate missed there are 8 stops from pass 2 on, so the race has to end by
    // itself in pass 9.
    QCOMPARE(driver->Pass, first + int(course.size()) - 1);
    QCOMPARE(fakes.Sound.Beeps, 0);
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->Tag(), 1);
    // The clock keeps the race's time, ten minutes more with the penalty.
    const double added = (f->RaceClock->currenttime() - beforeTheEnd) * 86400, penalty = missed < 0 ? 0 : 600;
    QVERIFY2(std::fabs(added - penalty) < 1e-6,
             qPrintable(QString("the finish added %1 s to the clock, not %2").arg(added).arg(penalty)));
    QVERIFY2(f->RaceClock->Caption().startsWith(missed < 0 ? "00:" : "10:"), qPrintable(f->RaceClock->Caption()));
}

void RaceTest::reversingThroughTheEndLine()
{
    // Nothing here calls stop(): crossing the End line backwards has to end the race in its first
    // pass.
    driver->OnPass = [&](int n) {
        if (n == 1)
            setPass(HalfPi, -100, 0, 0.25);
    };
    race();
    QCOMPARE(driver->Pass, 1);
    QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    QVERIFY(!f->RaceClock->running());
    const double shown = f->RaceClock->currenttime() * 86400;
    // The quarter second of racing plus the 600 s penalty, with some room above.
    QVERIFY2(shown >= 600 && shown < 602, qPrintable(QString::number(shown)));
    QCOMPARE(f->RaceClock->starttime(), f->RaceClock->currenttime());
    QCOMPARE(f->RaceClock->Caption(), QString("10:00"));
    QCOMPARE(f->Body->Top(), 374 + 25 - 28);
    QCOMPARE(f->DistanceLbl->Caption(), QString("    25 pixels traveled"));
}

void RaceTest::bugSizeClickDuringARace()
{
    // Tops from pass 11 on, after the click. At 50 pixels per second the bug climbs half a pixel
    // per pass, about 10 px over these entries.
    QList<int> tops;
    driver->OnPass = [&](int n) {
        if (n == 1)
            setPass(HalfPi, 50, 0);
        if (n == 10)
            QTest::mouseClick(f->BugSizeGrp->ItemButton(2), Qt::LeftButton);     // Expert
        if (n > 10)
            tops << f->Body->Top();
        if (n == 30)
            stop();
    };
    race();
    QCOMPARE(driver->Pass, 30);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), 2);
    QCOMPARE(f->Body->Width(), 70);
    QCOMPARE(f->Head->Width(), 35);
    QCOMPARE(f->MsgLbl->Caption(), QString());
    QVERIFY2(tops.first() > tops.last() && tops.last() < f->BodyHome.Y, "the bug runs on up the screen");
    QCOMPARE(fakes.Sound.Beeps, 0);
}

void RaceTest::autopilotLap()
{
    // Clockwise along the course oval, then straight up over the middle of the End line.
    const TRect r = f->TrackRect;
    const long double cx = (r.Left + r.Right) / 2.0L, cy = (r.Top + r.Bottom) / 2.0L;
    const long double a = (r.Right - r.Left) / 2.0L, b = (r.Bottom - r.Top) / 2.0L;
    std::vector<Point> path{{532, 300}};
    // t = 0 is the oval's left end, 90 its top, 180 its right end and 270 its bottom, which is
    // clockwise on the screen because y grows downwards.
    for (int t = 15; t <= 270; t += 15)
        path.push_back({cx - a * std::cos(t * ExtendedPi / 180), cy - b * std::sin(t * ExtendedPi / 180)});
    for (Point p : {Point{700, 597}, Point{620, 590}, Point{560, 560}, Point{534, 510}, Point{534, 460}, Point{534, 200}})
        path.push_back(p);
    size_t next = 0;
    QPoint lastBody;
    int lastDistance = 0;
    driver->OnPass = [&](int) {
        const Point at{f->Body->Left() + 28.0L, f->Body->Top() + 28.0L};
        // A point counts as reached within 30 px. The last one is never passed over, so next stays
        // a valid index.
        while (next + 1 < path.size() && std::hypot(path[next].X - at.X, path[next].Y - at.Y) < 30)
            ++next;
        // y is negated because headings count upwards as positive while screen y grows downwards.
        const long double wanted = std::atan2(-(path[next].Y - at.Y), path[next].X - at.X);
        // Brings the difference to within half a turn either way, so the bug takes the shorter way
        // round even after the heading has passed a full turn.
        const long double error = std::remainder(double(wanted - f->Heading), 2 * M_PI);
        // A positive slider angle turns clockwise, which lowers the heading, hence the minus sign.
        // Being 10 degrees too far clockwise sets the slider to -30.
        f->AngleBar->SetPosition(int(std::lround(double(-error * 180 / ExtendedPi * 3))));
        f->VBar->SetPosition(100);
        // With the pass's own 10 ms this makes 0.03 s, or 3 px at speed 100; the final pass's 2 to
        // 4 px below follow from it.
        fakes.Clock.Advance(0.02);
        // Overwritten in each pass, so after the race it holds the state just before the final
        // one.
        lastBody = {f->Body->Left(), f->Body->Top()};
        lastDistance = DistanceShown(f->DistanceLbl->Caption());
    };
    // Opening the window may have slept too, so the race's share is taken as a difference.
    const int sleepsBefore = fakes.Clock.Sleeps, servingBefore = fakes.Clock.ServingSleeps;
    race();
    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
    QVERIFY(!driver->LimitReached);
    // Each pass serves the window's messages while it waits its 10 ms; the flash's pauses serve none.
    QCOMPARE(fakes.Clock.ServingSleeps - servingBefore, driver->Pass);
    QCOMPARE(fakes.Clock.Sleeps - sleepsBefore, driver->Pass + FlashPauses);
    QCOMPARE(fakes.Sound.Beeps, 0);
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->Tag(), 1);
    QVERIFY2(QPoint(f->Body->Left(), f->Body->Top()) != lastBody, "the final pass places the shapes");
    const int moved = DistanceShown(f->DistanceLbl->Caption()) - lastDistance;
    QVERIFY2(moved >= 2 && moved <= 4, "the final pass shows its distance");
    QVERIFY(lastDistance > 1200);
}

void RaceTest::reset_data()
{
    QTest::addColumn<bool>("duringRace");
    QTest::newRow("no race") << false;
    QTest::newRow("during a race") << true;
}

void RaceTest::reset()
{
    QFETCH(bool, duringRace);
    if (duringRace) {
        driver->OnPass = [&](int n) {
            // Set again in every pass, so sliders and step are certainly away from zero when Reset
            // is served.
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(20);
            f->SpeedStep = 1;
            if (n == 10)
                PostClick(f->ResetBtn);     // served by this pass's message processing
        };
        race();
        QCOMPARE(driver->Pass, 10);
        // Reset brings back the sliders but leaves the speed and angle labels alone, here and in
        // the case without a race.
        QCOMPARE(f->VLabel->Caption(), QString("Speed=100"));
        QVERIFY(f->ALabel->Caption().startsWith("Turn angle=20, Direction="));
    } else {
        // Every value that Reset must restore is first moved off its starting value, since one
        // already at home would prove nothing.
        f->Body->SetLeft(700);
        f->Head->SetTop(100);
        f->VBar->SetPosition(50);
        f->AngleBar->SetPosition(-20);
        f->Heading = 1;
        f->TurnStep = 1;
        f->SpeedStep = -1;
        f->VLabel->SetCaption("Speed=50");
        f->ALabel->SetCaption("Turn angle=-20, Direction=   57");
        f->DistanceLbl->SetCaption("   300 pixels traveled");
        f->MsgLbl->SetCaption("Finished!");
        f->RaceClock->SetTimeHMS(0, 3, 7);
        f->ResetBtnClick(f->ResetBtn);
        QCOMPARE(f->VLabel->Caption(), QString("Speed=50"));
        QCOMPARE(f->ALabel->Caption(), QString("Turn angle=-20, Direction=   57"));
    }
    // From here both cases have to end in the same state, with Tag back at 1, its value when no
    // race runs.
    QCOMPARE(f->Tag(), 1);
    QCOMPARE((TPoint{f->Body->Left(), f->Body->Top()}), f->BodyHome);
    QCOMPARE((TPoint{f->Head->Left(), f->Head->Top()}), f->HeadHome);
    QCOMPARE(f->Body->Width(), 56);
    QCOMPARE(f->VBar->Position(), 0);
    QCOMPARE(f->AngleBar->Position(), 0);
    QVERIFY(f->Heading == HalfPi);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(f->SpeedStep, 0);
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->RaceClock->currenttime(), 0.0);
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
    QCOMPARE(f->MsgLbl->Caption(), QString());
}

void RaceTest::resetServesWaitingKeysFirst()
{
    // Up pressed on the speed slider just before the click on Reset: Reset serves it, then clears its step.
    f->Handle()->activateWindow();
    f->VBar->SetFocus();
    // The window system grants focus in its own time, so this waits for it before the key is
    // posted.
    QTRY_VERIFY(f->VBar->Focused());
    QCoreApplication::postEvent(f->VBar->Handle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    f->ResetBtnClick(f->ResetBtn);
    // If Reset cleared the step first and served the key afterwards, the key's step would be left
    // behind.
    QCOMPARE(f->SpeedStep, 0);
}

void RaceTest::startDuringARace_data()
{
    QTest::addColumn<bool>("inFlash");
    QTest::addColumn<QString>("sleeps");
    // F is a pause of the flash and P a pass. A Start during the race cuts it off after pass 3,
    // and a second race follows with a whole flash of its own.
    QTest::newRow("during a race") << false << "FFFFFFPPPFFFFFFPPP";
    // The flash serves no messages, so the first race shows all six pauses before the waiting
    // click is served, and it never gets to a pass.
    QTest::newRow("during the flash") << true << "FFFFFFFFFFFFPPP";
}

void RaceTest::resetDuringTheFlashStillRaces()
{
    driver->OnFlash = [&](int n) {
        if (n == 2)
            placeBug(780, 342);
        if (n == 3)
            PostClick(f->ResetBtn);     // waits until the set-up processes messages, then the bug goes home
    };
    driver->OnPass = [&](int n) {
        if (n == 1) {
            // Being home and not at (780, 342) proves that the click was served before the first
            // pass. Tag 0 shows that the race goes on regardless.
            QCOMPARE((TPoint{f->Body->Left(), f->Body->Top()}), f->BodyHome);
            QCOMPARE(f->Tag(), 0);
        }
        if (n == 3)
            stop();
    };
    race();
    QCOMPARE(driver->Log, QString("FFFFFFPPP"));
}

void RaceTest::startDuringARace()
{
    QFETCH(bool, inFlash);
    QFETCH(QString, sleeps);
    driver->OnFlash = [&](int n) {
        if (inFlash && driver->Races == 1 && n == 3)
            PostClick(f->StartBtn);
    };
    driver->OnPass = [&](int n) {
        // Races counts from 1, and n starts again with each race, so the second race needs a
        // branch of its own.
        if (driver->Races == 2) {
            if (n == 1) {
                QCOMPARE((TPoint{f->Body->Left(), f->Body->Top()}), f->BodyHome);
                QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
                // The first race left the slider at 100, so 0 shows that the new race began
                // afresh.
                QCOMPARE(f->VBar->Position(), 0);
            }
            if (n == 3)
                stop();
            return;
        }
        f->VBar->SetPosition(100);
        if (n == 3)
            PostClick(f->StartBtn);
    };
    race();
    QCOMPARE(driver->Log, sleeps);
    QCOMPARE(f->RaceDepth(), 0);
}

void RaceTest::fiftyStartsKeepOneLevel()
{
    std::vector<const void*> frames;
    driver->OnPass = [&](int n) {
        if (n != 2)
            return;
        // The lambda's stack address is the measure: if each Start ran its race inside the one
        // before, the address would move with every race.
        frames.push_back(__builtin_frame_address(0));
        if (driver->Races <= 50)
            f->StartBtnClick(f->StartBtn);
        else
            stop();
    };
    race();
    QCOMPARE(driver->Races, 51);
    QCOMPARE(frames.size(), size_t(51));
    QCOMPARE(frames[49], frames[0]);
    QCOMPARE(frames[50], frames[0]);
    // Two passes per race: a Start given in pass 2 ends that race before it reaches a third.
    QCOMPARE(driver->Log.count('P'), 51 * 2);
}

void RaceTest::closing_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("sleeps");
    QTest::newRow("during a race") << "race" << "FFFFFFPPP";
    // Closing during the flash does not cut it short: its six pauses run out, and no pass follows.
    QTest::newRow("during the flash") << "flash" << "FFFFFF";
    QTest::newRow("queued during the flash") << "flash queued" << "FFFFFF";
    // The close request is already waiting when Start is pressed. It is served before the flash,
    // so not one pause is logged.
    QTest::newRow("queued before Start, served by Reset") << "reset" << "";
}

void RaceTest::closing()
{
    QFETCH(QString, when);
    QFETCH(QString, sleeps);
    QWidget* window = f->Handle();
    driver->OnFlash = [&](int n) {
        if (n != 3)
            return;
        if (when == "flash")
            window->close();
        if (when == "flash queued")
            QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    };
    // There is no stop() in this test, so closing the window is what has to bring race() back.
    driver->OnPass = [&](int n) {
        f->VBar->SetPosition(100);
        if (n == 3 && when == "race")
            window->close();
    };
    if (when == "reset")
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    race();
    QCOMPARE(driver->Log, sleeps);
    QVERIFY(!window->isVisible());
    QCOMPARE(f->Tag(), 1);
}

// Supplies a main() with a QApplication, which the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(RaceTest)
#include "test_race.moc"
