// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstring>
#include <random>
#include <QtTest>

#include "RaceModel.h"

namespace {
constexpr long double HalfPi = ExtendedPi / 2;

// The design course: Shape1..Shape10 in a 1468 x 784 client with a 23 px credit line.
constexpr std::array<TPostBox, PostCount> DesignPosts{{{465, 335, 20, 19}, {583, 335, 20, 19}, {761, 20, 19, 19},
                                                       {761, 135, 19, 20}, {958, 335, 19, 19}, {1076, 335, 19, 19},
                                                       {790, 529, 20, 20}, {790, 645, 20, 20}, {465, 414, 20, 19},
                                                       {583, 414, 20, 19}}};
constexpr int ClientWidth = 1468, PlayBottom = 784 - 23;

TRaceCourse DesignCourse(int BodyWidth = 56, int HeadWidth = 28)
{
    TRaceCourse c;
    for (int i = 0; i < PostCount; ++i) {
        const TPostBox& b = DesignPosts[i];
        c.Posts[i] = {{b.Left + b.Width / 2, b.Top + b.Height / 2}, b.Width};
    }
    c.BodyWidth = BodyWidth;
    c.HeadWidth = HeadWidth;
    c.Right = ClientWidth;
    c.Bottom = PlayBottom;
    return c;
}

// From the middle of the first post's right edge to the middle of the second post's left edge, worked out by hand.
constexpr std::array<TSegment, GateCount> DesignGateSegments{{{{485, 344}, {583, 344}},
                                                              {{780, 29}, {761, 145}},
                                                              {{977, 344}, {1076, 344}},
                                                              {{810, 539}, {790, 655}},
                                                              {{485, 423}, {583, 423}}}};

std::array<TGate, GateCount> DesignGates()
{
    std::array<TGate, GateCount> gates;
    for (int g = 0; g < GateCount; ++g)
        gates[g] = {DesignGateSegments[g], false};
    return gates;
}

// A bug of the given widths with its body's centre at (X, Y) and its head BugLength ahead along Heading.
TRaceState BugAt(long double X, long double Y, long double Heading, int BodyWidth = 56, int HeadWidth = 28,
                 long double BugLength = 31)
{
    TRaceState r;
    r.Heading = Heading;
    r.Bug.BodyX = X;
    r.Bug.BodyY = Y;
    r.Bug.HeadX = X + BugLength * std::cos(Heading);
    r.Bug.HeadY = Y - BugLength * std::sin(Heading);
    r.Bug.BugLength = BugLength;
    r.Bug.BodyRadius = BodyWidth / 2.0L;
    r.Bug.HeadRadius = HeadWidth / 2.0L;
    r.Gates = DesignGates();
    return r;
}

bool SameBits(long double A, long double B)
{
    return std::memcmp(&A, &B, 10) == 0;    // the 80-bit value; the padding is not part of it
}

// The pass as the race loop computed it before it moved into the model, kept only to prove the two agree.
namespace reference {
struct Race {
    long double BodyX, BodyY, HeadX, HeadY, BugLength, BodyRadius, HeadRadius, Step, StepX, StepY, C, S;
    long double Heading, Distance;
    TGate Gates[5];
    int Speed, Angle;
    int Beeps;
    bool Stopped, Finished;
};

bool Nearer(long double Dx, long double Dy, int Threshold)
{
    if (std::fabs(Dx) >= Threshold || std::fabs(Dy) >= Threshold)
        return false;
    return std::sqrt(Dx * Dx + Dy * Dy) < Threshold;
}

void Pass(Race& b, const TRaceCourse& c, long double dt)
{
    auto BounceBack = [&] {
        b.Speed = -2 * (b.Speed >= 0 ? 1 : -1);
        b.Angle = 0;
        b.BodyX = b.BodyX - b.StepX;
        b.BodyY = b.BodyY + b.StepY;
    };
    b.Step = b.Speed * dt;
    b.Heading = b.Heading - std::sin(DegreesToRadians(b.Angle)) * b.Step / c.BodyWidth;
    sincosl(b.Heading, &b.S, &b.C);
    b.StepX = b.Step * b.C;
    b.StepY = b.Step * b.S;
    b.BodyX = b.BodyX + b.StepX;
    b.BodyY = b.BodyY - b.StepY;
    b.HeadX = b.BodyX + b.BugLength * b.C;
    b.HeadY = b.BodyY - b.BugLength * b.S;
    b.Distance = b.Distance + std::fabs(b.Step);
    for (int i = 0; i < 10; ++i) {
        const TPost& p = c.Posts[i];
        if (Nearer(b.BodyX - p.Center.X, b.BodyY - p.Center.Y, (c.BodyWidth + p.Width) / 2)
            || Nearer(b.HeadX - p.Center.X, b.HeadY - p.Center.Y, (c.HeadWidth + p.Width) / 2)) {
            ++b.Beeps;
            BounceBack();
            break;
        }
    }
    if (!(b.BodyX + b.BodyRadius < c.Right && b.HeadX + b.HeadRadius < c.Right && b.BodyY + b.BodyRadius < c.Bottom
          && b.HeadY + b.HeadRadius < c.Bottom && c.Left < b.BodyX - b.BodyRadius && c.Left < b.HeadX - b.HeadRadius
          && c.Top < b.BodyY - b.BodyRadius && c.Top < b.HeadY - b.HeadRadius)) {
        ++b.Beeps;
        BounceBack();
        return;
    }
    const TSegment axis{{int(std::truncl(b.BodyX - b.BodyRadius * b.C)), int(std::truncl(b.BodyY + b.BodyRadius * b.S))},
                        {int(std::truncl(b.HeadX + b.HeadRadius * b.C)), int(std::truncl(b.HeadY - b.HeadRadius * b.S))}};
    for (int g = 0; g <= 4; ++g) {
        if (!SegmentsIntersect(b.Gates[g].Segment, axis))
            continue;
        b.Gates[g].Crossed = true;
        if (g == 4) {
            b.Stopped = true;
            b.Finished = b.Gates[0].Crossed && b.Gates[1].Crossed && b.Gates[2].Crossed && b.Gates[3].Crossed;
        }
    }
}
}
}

Q_DECLARE_METATYPE(TRaceState)
Q_DECLARE_METATYPE(TPostBox)
Q_DECLARE_METATYPE(TSegment)
Q_DECLARE_METATYPE(TRaceCourse)

// What one pass should do: the bounces, the speed slider after them, where the body ends up, the gates.
struct Expected {
    bool Post, Edge;
    int Speed;
    long double BodyX, BodyY;
    unsigned Crossed;                 // bit g for gate g
    bool Finished = false, AllGatesPassed = false;
};
Q_DECLARE_METATYPE(Expected)

class RaceModelTest : public QObject {
    Q_OBJECT
private slots:
    void gateBetweenPosts_data();
    void gateBetweenPosts();
    void pass_data();
    void pass();
    void agreesWithTheFormerPassBitForBit_data();
    void agreesWithTheFormerPassBitForBit();
    void finish_data();
    void finish();
    void passTime_data();
    void passTime();
};

void RaceModelTest::agreesWithTheFormerPassBitForBit_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 4; ++seed)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

// Random races over the design course, bug sizes, sliders and pass times, compared after every pass.
void RaceModelTest::agreesWithTheFormerPassBitForBit()
{
    QFETCH(unsigned, seed);
    std::mt19937 rng(seed);
    auto uniform = [&](long double Low, long double High) {
        return std::uniform_real_distribution<long double>(Low, High)(rng);
    };
    auto integer = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(rng); };
    static const int bodies[] = {56, 63, 70}, heads[] = {28, 31, 35};
    int bounces = 0, doubles = 0, crossings = 0, finishes = 0;
    for (int race = 0; race < 300; ++race) {
        const int size = integer(0, 2);
        const TRaceCourse course = DesignCourse(bodies[size], heads[size]);
        // Anywhere on the course, often next to a post or an edge.
        const int near = integer(0, PostCount + 1);
        long double x, y;
        if (near < PostCount) {
            x = course.Posts[near].Center.X + uniform(-60, 60);
            y = course.Posts[near].Center.Y + uniform(-60, 60);
        } else if (near == PostCount) {
            x = integer(0, 1) ? uniform(20, 60) : uniform(ClientWidth - 60, ClientWidth - 20);
            y = uniform(40, PlayBottom - 40);
        } else {
            x = uniform(40, ClientWidth - 40);
            y = uniform(40, PlayBottom - 40);
        }
        TRaceState model = BugAt(x, y, uniform(-4 * ExtendedPi, 4 * ExtendedPi), bodies[size], heads[size],
                                 uniform(25, 40));
        reference::Race old{};
        old.BodyX = model.Bug.BodyX;
        old.BodyY = model.Bug.BodyY;
        old.HeadX = model.Bug.HeadX;
        old.HeadY = model.Bug.HeadY;
        old.BugLength = model.Bug.BugLength;
        old.BodyRadius = model.Bug.BodyRadius;
        old.HeadRadius = model.Bug.HeadRadius;
        old.Heading = model.Heading;
        std::copy(model.Gates.begin(), model.Gates.end(), old.Gates);
        int speed = integer(-100, 100), angle = integer(-90, 90);
        for (int pass = 0; pass < 200; ++pass) {
            if (integer(0, 9) == 0)
                speed = integer(-100, 100);
            if (integer(0, 9) == 0)
                angle = integer(-90, 90);
            const long double dt = integer(0, 20) == 0 ? uniform(0, 1) : uniform(0.0095L, 0.0125L);
            old.Speed = speed;
            old.Angle = angle;
            const int beepsBefore = old.Beeps;
            old.Stopped = false;
            reference::Pass(old, course, dt);
            const TPassResult r = RacePass(model, speed, angle, course, dt);
            const TBugState& m = model.Bug;
            const bool same = SameBits(m.BodyX, old.BodyX) && SameBits(m.BodyY, old.BodyY) && SameBits(m.HeadX, old.HeadX)
                && SameBits(m.HeadY, old.HeadY) && SameBits(m.Step, old.Step) && SameBits(m.StepX, old.StepX)
                && SameBits(m.StepY, old.StepY) && SameBits(m.C, old.C) && SameBits(m.S, old.S)
                && SameBits(model.Heading, old.Heading) && SameBits(model.Distance, old.Distance);
            QVERIFY2(same, qPrintable(QString("race %1, pass %2").arg(race).arg(pass)));
            QCOMPARE(r.Bounces(), old.Beeps - beepsBefore);
            if (r.Bounces() != 0) {
                QCOMPARE(r.Speed, old.Speed);
                speed = r.Speed;
                angle = 0;
            }
            for (int g = 0; g < GateCount; ++g)
                QCOMPARE(model.Gates[g].Crossed, old.Gates[g].Crossed);
            QCOMPARE(r.Finished, old.Stopped);
            if (r.Finished)
                QCOMPARE(r.AllGatesPassed, old.Finished);
            bounces += r.Bounces() != 0;
            doubles += r.Bounces() == 2;
            crossings += std::count_if(model.Gates.begin(), model.Gates.end(), [](const TGate& g) { return g.Crossed; });
            finishes += r.Finished;
        }
    }
    // The random races reach every rule.
    QVERIFY(bounces > 100);
    QVERIFY(doubles > 0);
    QVERIFY(crossings > 100);
    QVERIFY(finishes > 0);
}

// The five gates of the stored layout, and of the posts as a resize by 1.5 and by 0.5 leaves them.
void RaceModelTest::gateBetweenPosts_data()
{
    QTest::addColumn<TPostBox>("first");
    QTest::addColumn<TPostBox>("second");
    QTest::addColumn<TSegment>("gate");
    const char* names[GateCount] = {"Start", "top", "right", "bottom", "End"};
    for (int g = 0; g < GateCount; ++g)
        QTest::newRow(names[g]) << DesignPosts[2 * g] << DesignPosts[2 * g + 1] << DesignGateSegments[g];
    QTest::newRow("Start, a = 1.5") << TPostBox{581, 419, 30, 28} << TPostBox{729, 419, 30, 28} << TSegment{{611, 433}, {729, 433}};
    QTest::newRow("top, a = 1.5") << TPostBox{951, 25, 28, 28} << TPostBox{951, 169, 28, 30} << TSegment{{979, 39}, {951, 184}};
    QTest::newRow("right, a = 1.5") << TPostBox{1198, 419, 28, 28} << TPostBox{1345, 419, 28, 28} << TSegment{{1226, 433}, {1345, 433}};
    QTest::newRow("bottom, a = 1.5") << TPostBox{988, 661, 30, 30} << TPostBox{988, 806, 30, 30} << TSegment{{1018, 676}, {988, 821}};
    QTest::newRow("End, a = 1.5") << TPostBox{581, 518, 30, 28} << TPostBox{729, 518, 30, 28} << TSegment{{611, 532}, {729, 532}};
    QTest::newRow("top, a = 0.5") << TPostBox{571, 15, 10, 10} << TPostBox{571, 101, 10, 10} << TSegment{{581, 20}, {571, 106}};
    QTest::newRow("End, a = 0.5") << TPostBox{349, 310, 10, 10} << TPostBox{437, 310, 10, 10} << TSegment{{359, 315}, {437, 315}};
}

void RaceModelTest::gateBetweenPosts()
{
    QFETCH(TPostBox, first);
    QFETCH(TPostBox, second);
    QFETCH(TSegment, gate);
    const TSegment s = GateBetween(first, second);
    const QString shown = QString("(%1,%2)-(%3,%4)").arg(s.P1.X).arg(s.P1.Y).arg(s.P2.X).arg(s.P2.Y);
    QVERIFY2(s.P1.X == gate.P1.X && s.P1.Y == gate.P1.Y,
             qPrintable("not from the middle of the first post's right edge: " + shown));
    QVERIFY2(s.P2.X == gate.P2.X && s.P2.Y == gate.P2.Y,
             qPrintable("not to the middle of the second post's left edge: " + shown));
}

void RaceModelTest::pass_data()
{
    QTest::addColumn<TRaceState>("race");
    QTest::addColumn<TRaceCourse>("course");
    QTest::addColumn<int>("speed");
    QTest::addColumn<Expected>("expected");
    const TRaceCourse design = DesignCourse();
    const long double up = HalfPi, down = -HalfPi, right = 0, left = ExtendedPi;
    // Standing still (speed 0) the bug stays put; a bounce then only sets the slider to -2.
    auto standing = [&](const char* Name, long double X, long double Y, long double Heading, bool Edge) {
        QTest::newRow(Name) << BugAt(X, Y, Heading) << design << 0 << Expected{false, Edge, Edge ? -2 : 0, X, Y, 0};
    };
    // The play area is 0..1468 x 0..761; the Easy body's radius is 28, the head's 14, 31 px ahead.
    standing("body on the right edge", 1440, 400, left, true);
    standing("body just inside the right edge", 1439.99L, 400, left, false);
    standing("head on the right edge", 1423, 400, right, true);
    standing("body on the left edge", 28, 400, right, true);
    standing("head on the left edge", 45, 400, left, true);
    standing("head just inside the left edge", 45.01L, 400, left, false);
    standing("body on the top edge", 700, 28, down, true);
    standing("head on the top edge", 700, 45, up, true);
    standing("body on the bottom edge", 700, 733, up, true);
    standing("head on the bottom edge", 700, 716, down, true);

    // Shape5's centre is (967, 344), 19 px wide: the Easy body touches it nearer than (56 + 19) div 2 = 37.
    QTest::newRow("body 37 from a post") << BugAt(930, 344, left) << design << 0 << Expected{false, false, 0, 930, 344, 0};
    QTest::newRow("body 36.9 from a post") << BugAt(930.1L, 344, left) << design << 0
                                           << Expected{true, false, -2, 930.1L, 344, 0};
    // Exactly at the threshold is no contact, on a slant too (35, 12, 37), where the root decides it.
    QTest::newRow("body 37 from a post, aslant") << BugAt(932, 332, left) << design << 0
                                                 << Expected{false, false, 0, 932, 332, 0};
    QTest::newRow("body 36.95 from a post, aslant") << BugAt(932.05L, 332, left) << design << 0
                                                    << Expected{true, false, -2, 932.05L, 332, 0};
    // The Harder head (31) and a 19 px post: (31 + 19) div 2 = 25, here 15 and 20 away, the body 50 away.
    const TRaceCourse harder = DesignCourse(63, 31);
    QTest::newRow("head 25 from a post, aslant") << BugAt(921, 324, right, 63, 31) << harder << 0
                                                 << Expected{false, false, 0, 921, 324, 0};
    QTest::newRow("head 24.94 from a post, aslant") << BugAt(921.1L, 324, right, 63, 31) << harder << 0
                                                    << Expected{true, false, -2, 921.1L, 324, 0};
    // The Harder body (63) and Shape7 (20 px, centre 800, 539): (63 + 20) div 2 is 41, not 41.5.
    QTest::newRow("threshold halved as an integer") << BugAt(758.8L, 539, left, 63, 31) << harder << 0
                                                    << Expected{false, false, 0, 758.8L, 539, 0};
    QTest::newRow("threshold halved as an integer, 40.9") << BugAt(759.1L, 539, left, 63, 31) << harder << 0
                                                          << Expected{true, false, -2, 759.1L, 539, 0};
    // Reversing 5 px into two posts at once: backed off once, to where the pass began, forwards at 2 px/s.
    TRaceCourse twoPosts = design;
    twoPosts.Posts[0] = twoPosts.Posts[1] = {{700, 450}, 20};
    QTest::newRow("two posts touched at once") << BugAt(700, 420, up) << twoPosts << -50
                                               << Expected{true, false, 2, 700, 420, 0};
    // Reversing 5 px to the right into a post by the edge, with the body already over it: the post's
    // bounce undoes the move, the edge's undoes it again and turns the speed back.
    TRaceCourse postByTheEdge = design;
    postByTheEdge.Posts[5] = {{1460, 400}, 20};
    QTest::newRow("a post, then the edge") << BugAt(1441, 400, left) << postByTheEdge << -50
                                           << Expected{true, true, -2, 1436, 400, 0};

    // The axis's ends are cut toward zero: x 699.6 is 699, left of a gate from x 700; y 299.6 likewise.
    TRaceState acrossAnEnd = BugAt(699.6L, 270, up);
    acrossAnEnd.Gates[1].Segment = {{700, 250}, {800, 250}};
    QTest::newRow("axis x cut short of a gate's end") << acrossAnEnd << design << 0 << Expected{false, false, 0, 699.6L, 270, 0};
    acrossAnEnd.Bug.BodyX = acrossAnEnd.Bug.HeadX = 700.4L;
    QTest::newRow("axis x cut onto a gate's end") << acrossAnEnd << design << 0
                                                  << Expected{false, false, 0, 700.4L, 270, 1u << 1};
    TRaceState alongAnEnd = BugAt(680, 299.6L, right);
    alongAnEnd.Gates[1].Segment = {{700, 300}, {700, 400}};
    QTest::newRow("axis y cut short of a gate's end") << alongAnEnd << design << 0 << Expected{false, false, 0, 680, 299.6L, 0};

    // The End line runs from (485, 423) to (583, 423).
    TRaceState atTheEnd = BugAt(534, 440, up);
    for (int g = 0; g < EndGate; ++g)
        atTheEnd.Gates[g].Crossed = true;
    QTest::newRow("End line after every gate") << atTheEnd << design << 0
                                               << Expected{false, false, 0, 534, 440, 0b11111, true, true};
    // Any one gate missed before the End line is the penalty, the Start gate as much as the others.
    const char* missed[EndGate] = {"End line, Start gate missed", "End line, top gate missed",
                                   "End line, right gate missed", "End line, bottom gate missed"};
    for (int g = 0; g < EndGate; ++g) {
        TRaceState oneMissed = atTheEnd;
        oneMissed.Gates[g].Crossed = false;
        QTest::newRow(missed[g]) << oneMissed << design << 0
                                 << Expected{false, false, 0, 534, 440, 0b11111u & ~(1u << g), true, false};
    }
    atTheEnd.Gates[2].Crossed = false;
    TRaceState endOverTheEdge = atTheEnd;
    TRaceCourse shortArea = design;
    shortArea.Bottom = 460;
    QTest::newRow("End line beyond the edge is not tested") << endOverTheEdge << shortArea << 0
                                                            << Expected{false, true, -2, 534, 440, 0b01011};
}

void RaceModelTest::pass()
{
    QFETCH(TRaceState, race);
    QFETCH(TRaceCourse, course);
    QFETCH(int, speed);
    QFETCH(Expected, expected);
    const TPassResult r = RacePass(race, speed, 0, course, 0.1L);
    QVERIFY2(r.TouchedPost == expected.Post, expected.Post ? "no post contact nearer than half the widths' sum"
                                                            : "a post contact at or beyond half the widths' sum");
    QCOMPARE(r.LeftPlayArea, expected.Edge);
    QCOMPARE(r.Speed, expected.Speed);
    QCOMPARE(double(race.Bug.BodyX), double(expected.BodyX));
    QCOMPARE(double(race.Bug.BodyY), double(expected.BodyY));
    unsigned crossed = 0;
    for (int g = 0; g < GateCount; ++g)
        crossed |= unsigned(race.Gates[g].Crossed) << g;
    QCOMPARE(crossed, expected.Crossed);
    QCOMPARE(r.Finished, expected.Finished);
    QVERIFY2(r.AllGatesPassed == expected.AllGatesPassed,
             expected.AllGatesPassed ? "every gate crossed, yet not finished" : "a gate missed, yet no penalty");
    QCOMPARE(double(race.Distance), std::fabs(speed * 0.1));
}

void RaceModelTest::finish_data()
{
    QTest::addColumn<double>("clockSeconds");      // the clock at the End line
    QTest::addColumn<bool>("allGatesPassed");
    QTest::addColumn<qint64>("finalMs");           // what the clock shows after the finish, to the millisecond
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("shownDistance");
    QTest::newRow("clean finish keeps the clock's time") << 42.0 << true << qint64(42000) << 1234.4 << 1234;
    QTest::newRow("a missed gate adds ten minutes") << 42.0 << false << qint64(642000) << 1234.6 << 1235;
    QTest::newRow("reversing through the End line at once") << 0.0 << false << qint64(600000) << 0.0 << 0;
    QTest::newRow("the penalty carries into the hours") << 3599.0 << false << qint64(4199000) << 2.5 << 2;
    QTest::newRow("milliseconds to the nearest") << 83.4996 << true << qint64(83500) << 3.5 << 4;
}

// The clock after the finish and the lap kept: the penalty is ten minutes, the distance whole pixels as shown.
void RaceModelTest::finish()
{
    QFETCH(double, clockSeconds);
    QFETCH(bool, allGatesPassed);
    QFETCH(qint64, finalMs);
    QFETCH(double, distance);
    QFETCH(int, shownDistance);
    const double atEnd = clockSeconds / 86400;
    const std::optional<double> penalised = PenalisedTime(atEnd, allGatesPassed);
    QCOMPARE(penalised.has_value(), !allGatesPassed);
    const double shown = penalised.value_or(atEnd);
    const TLap lap = FinishedLap("2026-12-25T07:30:00", 2, shown, distance, !allGatesPassed);
    QCOMPARE(lap.TimeMs, finalMs);
    QCOMPARE(lap.Distance, shownDistance);
    QCOMPARE(lap.Penalty, !allGatesPassed);
    QCOMPARE(lap.BugSize, 2);
    QCOMPARE(lap.When, std::string("2026-12-25T07:30:00"));
}

void RaceModelTest::passTime_data()
{
    QTest::addColumn<double>("fromDays");
    QTest::addColumn<double>("toDays");
    QTest::addColumn<double>("seconds");
    QTest::newRow("a 10 ms pause at midnight") << 0.0 << 0.01 / 86400 << 0.01;
    // Readings of today's date and time, days since 30 December 1899: a double resolves about a microsecond.
    QTest::newRow("a 10 ms pause today") << 46016.5 << 46016.5 + 0.01 / 86400 << 0.01;
    QTest::newRow("no time") << 46016.5 << 46016.5 << 0.0;
}

void RaceModelTest::passTime()
{
    QFETCH(double, fromDays);
    QFETCH(double, toDays);
    QFETCH(double, seconds);
    QVERIFY2(std::fabs(double(SecondsBetween(fromDays, toDays)) - seconds) < 1e-6,
             qPrintable(QString::number(double(SecondsBetween(fromDays, toDays)), 'g', 17)));
}

QTEST_MAIN(RaceModelTest)
#include "test_racemodel.moc"
