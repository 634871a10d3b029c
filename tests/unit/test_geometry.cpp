// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "UGeometry.h"

// The three types are table columns below, and QVariant can hold them only once they are declared.
Q_DECLARE_METATYPE(TSegment)
Q_DECLARE_METATYPE(TFloatPoint)
Q_DECLARE_METATYPE(long double)

namespace {

// Put into the result before a call to show whether it was written. No crossing expected here
// comes near it, and as a whole number it is stored exactly, so == is a fair test.
constexpr long double Unwritten = -777;

TSegment Seg(int X1, int Y1, int X2, int Y2)
{
    return {{X1, Y1}, {X2, Y2}};
}

QString Describe(const TSegment& S)
{
    return QStringLiteral("((%1,%2),(%3,%4))").arg(S.P1.X).arg(S.P1.Y).arg(S.P2.X).arg(S.P2.Y);
}

/* the 80-bit image as stored on x86-64: significand in bytes 0..7, sign and exponent in 8..9 */
struct ExtendedBits { std::uint16_t SignExponent; std::uint64_t Significand; };

ExtendedBits BitsOf(long double V)
{
    // The value fills ten bytes; the rest of a long double on x86-64 is padding with no defined
    // content, so it is left out of the copy.
    unsigned char Bytes[10];
    std::memcpy(Bytes, &V, sizeof Bytes);
    ExtendedBits B{};
    std::memcpy(&B.Significand, Bytes, 8);
    std::memcpy(&B.SignExponent, Bytes + 8, 2);
    return B;
}

// The sign tells on which side of the line from O to A the point B lies; zero means on the line.
// For O (0,0), A (10,0), B (5,3) it is 10 * 3 - 0 * 5 = 30. Integers keep it exact, with no
// rounding near zero.
std::int64_t Cross(TPoint O, TPoint A, TPoint B)
{
    return std::int64_t(A.X - O.X) * (B.Y - O.Y) - std::int64_t(A.Y - O.Y) * (B.X - O.X);
}

// Distance between two ranges: positive when apart, zero when they touch, negative when they
// overlap. For 0..4 and 5..9 it is max(5 - 4, 0 - 9) = 1. Each Lo must not exceed its Hi.
int BoxGap(int Lo1, int Hi1, int Lo2, int Hi2)
{
    return std::max(Lo2 - Hi1, Lo1 - Hi2);
}

/* a fifth vertical, a fifth horizontal, the rest free; all inside the 1500 x 900 play area */
TSegment RandomSegment(std::mt19937_64& Rng, int CentreX, int CentreY, int Reach)
{
    // Draws from Centre - Reach to Centre + Reach, then clamps. With centre 450 and reach 750 the
    // draw runs from -300 to 1200, so many ends land exactly on the edges 0 and 900.
    auto Coord = [&](int Centre, int Limit) {
        return std::clamp(Centre + int(Rng() % (2 * Reach + 1)) - Reach, 0, Limit);
    };
    // Braces fix the order of the four draws from left to right, so one seed gives the same
    // segments everywhere; function arguments would not promise that.
    TSegment S{{Coord(CentreX, 1500), Coord(CentreY, 900)}, {Coord(CentreX, 1500), Coord(CentreY, 900)}};
    // Copying one coordinate makes the segment exactly vertical or horizontal. If the other
    // coordinate happens to match as well, a single point is left, which is a valid input too.
    switch (Rng() % 5) {
    case 0: S.P2.X = S.P1.X; break;
    case 1: S.P2.Y = S.P1.Y; break;
    default: break;
    }
    return S;
}

}

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void constantsAreTheExtendedValues();
    void angleConversionsAreExact();
    void lineCoefficients();
    void pointInBounds_data();
    void pointInBounds();
    void intersectLines_data();
    void intersectLines();
    void equalSlopesTakeYFromTheSecondLine();
    void crossingTolerance_data();
    void crossingTolerance();
    void verticalSegmentsOnOneLine_data();
    void verticalSegmentsOnOneLine();
    void randomPairsAgreeWithExactGeometry();
};

void TestGeometry::constantsAreTheExtendedValues()
{
    // Compared as bits, so that an error in the last place shows. For pi, the exponent 0x4000 is
    // one above the bias 0x3FFF, and the significand stands for about 1.5708, which doubled gives
    // 3.1416.
    const struct { const char* Name; long double Value; ExtendedBits Expected; } Cases[] = {
        {"pi", ExtendedPi, {0x4000, 0xC90FDAA22168C235ull}},
        {"vertical slope", VerticalSlope, {0x414B, 0x924D692CA61BE758ull}},
        {"tolerance", CrossTolerance, {0xBFEE, 0xA7C5AC471B478423ull}},
    };
    for (const auto& C : Cases) {
        const ExtendedBits Got = BitsOf(C.Value);
        QVERIFY2(Got.SignExponent == C.Expected.SignExponent, C.Name);
        QVERIFY2(Got.Significand == C.Expected.Significand, C.Name);
    }
}

void TestGeometry::angleConversionsAreExact()
{
    // volatile keeps the arithmetic at run time, under the FPU's own precision control
    volatile long double Half = 180, Quarter = -90, RightAngle = ExtendedPi / 2;
    // No tolerance is needed: halving pi changes only its exponent, so the expected values are
    // themselves exact.
    QVERIFY(DegreesToRadians(Half) == ExtendedPi);
    QVERIFY(DegreesToRadians(Quarter) == -ExtendedPi / 2);
    QVERIFY(RadiansToDegrees(RightAngle) == 90);
}

void TestGeometry::lineCoefficients()
{
    long double Slope = 0, Intercept = 0;
    // The slope is (5 - 3) / (6 - 2) = 0.5 and the intercept 5 - 0.5 * 6 = 2, both exact in
    // binary.
    LineCoefficients(Seg(6, 5, 2, 3), Slope, Intercept);
    QVERIFY(Slope == 0.5L && Intercept == 2);

    // At x = 0 the huge slope is multiplied by zero, so the intercept is just the y of the first
    // end, 7.
    LineCoefficients(Seg(0, 7, 0, 2), Slope, Intercept);
    QVERIFY(Slope == VerticalSlope && Intercept == 7);

    long double OtherSlope = 0, OtherIntercept = 0;
    // At x = 3 the intercept is about -3e100, and a y of 0 or 9 is lost in the rounding. Two
    // segments on the same vertical therefore get equal intercepts, unlike at x = 0.
    LineCoefficients(Seg(3, 0, 3, 4), Slope, Intercept);
    LineCoefficients(Seg(3, 9, 3, 2), OtherSlope, OtherIntercept);
    QVERIFY(Slope == OtherSlope && Intercept == OtherIntercept);
    QVERIFY(Intercept < -2e100L);
}

void TestGeometry::pointInBounds_data()
{
    QTest::addColumn<TSegment>("s");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");

    const TSegment S = Seg(0, 0, 10, 4);
    QTest::newRow("far corner is inside") << S << 10.0 << 4.0 << true;
    QTest::newRow("just right of the box") << S << 10.000001 << 4.0 << false;
    QTest::newRow("just left of the box") << S << -0.000001 << 2.0 << false;
    // Below means a larger y, as on the screen, where y grows downwards.
    QTest::newRow("just below the box") << S << 5.0 << 4.000001 << false;
    // This row and the next are the same two numbers swapped, so a mix-up of the axes would fail
    // both.
    QTest::newRow("x inside the wide range") << S << 8.0 << 2.0 << true;
    QTest::newRow("x beyond the narrow range") << S << 2.0 << 8.0 << false;
    QTest::newRow("ends reversed") << Seg(10, 4, 0, 0) << 0.0 << 0.0 << true;
}

void TestGeometry::pointInBounds()
{
    QFETCH(TSegment, s);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    QCOMPARE(PointInBounds(s, x, y), inside);
}

void TestGeometry::intersectLines_data()
{
    QTest::addColumn<TSegment>("s1");
    QTest::addColumn<TSegment>("s2");
    QTest::addColumn<bool>("extendedLines");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("written");
    QTest::addColumn<TFloatPoint>("p");

    // Fills the last column where "written" is false; those rows check that the caller's point was
    // left alone.
    const TFloatPoint None{Unwritten, Unwritten};
    const TSegment Flat = Seg(0, 0, 10, 0);

    QTest::newRow("diagonals cross") << Seg(0, 0, 10, 10) << Seg(0, 10, 10, 0) << false << true << true << TFloatPoint{5, 5};
    QTest::newRow("vertical through the end") << Flat << Seg(10, -5, 10, 5) << false << true << true << TFloatPoint{10, 0};
    QTest::newRow("y from the flat first line") << Seg(0, 3, 10, 3) << Seg(4, -5, 4, 5) << false << true << true << TFloatPoint{4, 3};
    QTest::newRow("y from the flat second line") << Seg(4, -5, 4, 5) << Seg(0, 3, 10, 3) << false << true << true << TFloatPoint{4, 3};
    // The result and the point are separate matters: the lines do meet at (11, 0), so the point is
    // written although the segment ends at 10 and the answer is no.
    QTest::newRow("vertical one past the end") << Flat << Seg(11, -5, 11, 5) << false << false << true << TFloatPoint{11, 0};
    // The second line has slope 4 / 10 = 0.4 and intercept 1 - 0.4 * 10 = -3, so it reaches y = 0
    // at x = 7.5, before its segment begins at 10.
    QTest::newRow("lines cross beyond the segments") << Flat << Seg(10, 1, 20, 5) << false << false << true << TFloatPoint{7.5, 0};
    QTest::newRow("parallel") << Flat << Seg(0, 1, 10, 1) << false << false << false << None;
    QTest::newRow("parallel, extended") << Flat << Seg(0, 1, 10, 1) << true << false << false << None;
    // Segments on one line share a stretch, not one crossing, so the answer is yes with no point
    // written.
    QTest::newRow("collinear overlapping") << Flat << Seg(5, 0, 20, 0) << false << true << false << None;
    QTest::newRow("collinear, one inside the other") << Seg(2, 0, 3, 0) << Flat << false << true << false << None;
    QTest::newRow("collinear touching at an end") << Seg(0, 0, 4, 0) << Seg(9, 0, 4, 0) << false << true << false << None;
    QTest::newRow("collinear apart") << Seg(0, 0, 4, 0) << Seg(5, 0, 9, 0) << false << false << false << None;
    // The same pair as in the row above; taken as endless lines the two coincide, so the gap from
    // 4 to 5 no longer counts.
    QTest::newRow("collinear apart, extended") << Seg(0, 0, 4, 0) << Seg(5, 0, 9, 0) << true << true << false << None;
    QTest::newRow("point on a segment") << Seg(5, 5, 5, 5) << Seg(0, 5, 10, 5) << false << true << true << TFloatPoint{5, 5};
    // The lines are y = x and y = 10 - x, which meet at (5, 5), far from both segments. The next
    // row asks the same of the segments alone.
    QTest::newRow("lines meet, extended") << Seg(0, 0, 1, 1) << Seg(10, 0, 11, -1) << true << true << true << TFloatPoint{5, 5};
    QTest::newRow("lines meet, segments apart") << Seg(0, 0, 1, 1) << Seg(10, 0, 11, -1) << false << false << true << TFloatPoint{5, 5};
}

void TestGeometry::intersectLines()
{
    QFETCH(TSegment, s1);
    QFETCH(TSegment, s2);
    QFETCH(bool, extendedLines);
    QFETCH(bool, expected);
    QFETCH(bool, written);
    QFETCH(TFloatPoint, p);

    TFloatPoint Got{Unwritten, Unwritten};
    QCOMPARE(IntersectLines(s1, s2, extendedLines, Got), expected);
    if (written) {
        // the x of a crossing with a vertical carries the rounding of 1e100 * x
        QVERIFY2(std::fabs(Got.X - p.X) < 1e-15L, qPrintable(QString::number(double(Got.X), 'g', 20)));
        QVERIFY2(std::fabs(Got.Y - p.Y) < 1e-15L, qPrintable(QString::number(double(Got.Y), 'g', 20)));
    } else {
        QVERIFY(Got.X == Unwritten && Got.Y == Unwritten);
    }
    // SegmentsIntersect takes no flag for extended lines, so it is held to the same answer only
    // where the segments themselves are meant.
    if (!extendedLines)
        QCOMPARE(SegmentsIntersect(s1, s2), expected);
}

void TestGeometry::equalSlopesTakeYFromTheSecondLine()
{
    // Slopes 7 and -7: the two lines give the crossing's y a last bit apart.
    const TSegment Rising = Seg(1, 0, 2, 7), Falling = Seg(1, 1, 2, -6);
    // Both orders are tried, because a choice tied to the sign of the slope instead of the
    // position would pass one of them.
    for (const auto& [S1, S2] : {std::pair{Rising, Falling}, std::pair{Falling, Rising}}) {
        TFloatPoint P{Unwritten, Unwritten};
        QVERIFY(IntersectLines(S1, S2, false, P));
        long double M1, B1, M2, B2;
        LineCoefficients(S1, M1, B1);
        LineCoefficients(S2, M2, B2);
        QVERIFY(M1 == -M2);
        // Guards the next check: if both lines gave the same y, it could not tell which one had
        // been used. The lines are 7x - 7 and 8 - 7x, so x is 15/14, which has no exact binary
        // form.
        QVERIFY2(M1 * P.X + B1 != M2 * P.X + B2, "the lines disagree in the last bit");
        QVERIFY(P.Y == M2 * P.X + B2);
    }
}

void TestGeometry::crossingTolerance_data()
{
    QTest::addColumn<long double>("v");
    QTest::addColumn<bool>("within");
    // Against the ends -1 and 0 the product is -v - v^2; this v makes it exactly CrossTolerance.
    const long double AtTolerance = 0xa.7c53e542bfcb607p-20L;
    QTest::newRow("strictly between") << -0.5L << true;
    QTest::newRow("at an end") << 0.0L << true;
    // This v lies about 0.00001 beyond the end at 0. It still counts, so the limit itself belongs
    // to the accepted range.
    QTest::newRow("product exactly the tolerance") << AtTolerance << true;
    // The next long double upwards, which makes the product just too small; together the two rows
    // pin the limit to the last bit.
    QTest::newRow("one step further out") << std::nextafter(AtTolerance, 1.0L) << false;
}

void TestGeometry::crossingTolerance()
{
    QFETCH(long double, v);
    QFETCH(bool, within);
    QCOMPARE(WithinEnds(v, -1, 0), within);
    // Swapping the ends must change nothing, since a segment may run in either direction.
    QCOMPARE(WithinEnds(v, 0, -1), within);
}

void TestGeometry::verticalSegmentsOnOneLine_data()
{
    QTest::addColumn<TSegment>("s1");
    QTest::addColumn<TSegment>("s2");
    QTest::addColumn<bool>("extendedLines");
    QTest::addColumn<bool>("expected");

    // The two positions reach different cases: at x = 0 the intercepts are the segments' own y
    // values and differ, while at x = 3 they round to the same number, as lineCoefficients()
    // shows.
    for (const int X : {0, 3}) {
        const QByteArray Line = "x=" + QByteArray::number(X) + ": ";
        QTest::newRow(Line + "overlapping") << Seg(X, 0, X, 4) << Seg(X, 2, X, 9) << false << true;
        QTest::newRow(Line + "one inside the other") << Seg(X, 3, X, 4) << Seg(X, 9, X, 0) << false << true;
        QTest::newRow(Line + "touching at an end") << Seg(X, 0, X, 5) << Seg(X, 9, X, 5) << false << true;
        QTest::newRow(Line + "a point on the segment") << Seg(X, 6, X, 6) << Seg(X, 2, X, 9) << false << true;
        QTest::newRow(Line + "apart") << Seg(X, 0, X, 1) << Seg(X, 5, X, 9) << false << false;
        QTest::newRow(Line + "apart, extended") << Seg(X, 0, X, 1) << Seg(X, 5, X, 9) << true << true;
        // Tried as extended lines, so only the difference in x can keep the two apart.
        QTest::newRow(Line + "beside a vertical one pixel over") << Seg(X, 0, X, 9) << Seg(X + 1, 0, X + 1, 9) << true << false;
    }
}

void TestGeometry::verticalSegmentsOnOneLine()
{
    QFETCH(TSegment, s1);
    QFETCH(TSegment, s2);
    QFETCH(bool, extendedLines);
    QFETCH(bool, expected);

    TFloatPoint Got{Unwritten, Unwritten};
    QCOMPARE(IntersectLines(s1, s2, extendedLines, Got), expected);
    // Two verticals have no single crossing, so the point must stay untouched whatever the answer
    // is.
    QVERIFY(Got.X == Unwritten && Got.Y == Unwritten);
}

void TestGeometry::randomPairsAgreeWithExactGeometry()
{
    // A fixed seed, so a failing pair comes up again on every run.
    std::mt19937_64 Rng(20240611);
    int ProperCrossings = 0, FarApart = 0, Failures = 0;
    QString FirstFailure;

    for (int I = 0; I < 200000; ++I) {
        // half the pairs span the play area, half are short and close together for near misses
        const bool Local = I % 2 == 1;
        const int CX = int(Rng() % 1501), CY = int(Rng() % 901);
        const TSegment A = Local ? RandomSegment(Rng, CX, CY, 12) : RandomSegment(Rng, 750, 450, 750);
        const TSegment B = Local ? RandomSegment(Rng, CX, CY, 12) : RandomSegment(Rng, 750, 450, 750);

        // DA1 and DA2 place the ends of B against the line through A, DB1 and DB2 the ends of A
        // against the line through B.
        const std::int64_t DA1 = Cross(A.P1, A.P2, B.P1), DA2 = Cross(A.P1, A.P2, B.P2);
        const std::int64_t DB1 = Cross(B.P1, B.P2, A.P1), DB2 = Cross(B.P1, B.P2, A.P2);
        bool Expected = false, Decided = false;
        // Each segment has its ends strictly on opposite sides of the other, so they truly cross.
        // A zero, where an end lies on the other line, goes to the else branch.
        if (((DA1 < 0 && DA2 > 0) || (DA1 > 0 && DA2 < 0)) && ((DB1 < 0 && DB2 > 0) || (DB1 > 0 && DB2 < 0))) {
            // The share of A passed before it meets B. For (0,0)-(10,10) and (0,10)-(10,0), DB1 is
            // -100 and DB2 is 100, so T = -100 / -200 = 0.5 and the point is (5, 5). The signs
            // differ, so the divisor is not zero.
            const long double T = (long double)DB1 / (DB1 - DB2);
            const long double PX = A.P1.X + T * (A.P2.X - A.P1.X), PY = A.P1.Y + T * (A.P2.Y - A.P1.Y);
            // A crossing within 0.01 of an end is left undecided, since rounding and the tolerance
            // may count there; squared distances avoid the root.
            bool Clear = true;
            for (const TPoint E : {A.P1, A.P2, B.P1, B.P2})
                Clear = Clear && (PX - E.X) * (PX - E.X) + (PY - E.Y) * (PY - E.Y) >= 0.01L * 0.01L;
            if (Clear) {
                Expected = Decided = true;
                ++ProperCrossings;
            }
        } else {
            const int GapX = BoxGap(std::min(A.P1.X, A.P2.X), std::max(A.P1.X, A.P2.X), std::min(B.P1.X, B.P2.X), std::max(B.P1.X, B.P2.X));
            const int GapY = BoxGap(std::min(A.P1.Y, A.P2.Y), std::max(A.P1.Y, A.P2.Y), std::min(B.P1.Y, B.P2.Y), std::max(B.P1.Y, B.P2.Y));
            // A gap above one pixel between the boxes settles that the segments are apart.
            // Touching, collinear and closer pairs stay undecided and are not judged here; the
            // tables above cover such cases.
            if (GapX > 1 || GapY > 1) {
                Decided = true;
                ++FarApart;
            }
        }
        // Both orders are asked, so an answer that depends on which segment comes first is a
        // failure too.
        if (Decided && (SegmentsIntersect(A, B) != Expected || SegmentsIntersect(B, A) != Expected)) {
            // Failures are counted and only the first is described, so one run tells how
            // widespread a fault is.
            if (Failures++ == 0)
                FirstFailure = Describe(A) + " and " + Describe(B) + (Expected ? " cross" : " are apart");
        }
    }
    QVERIFY2(Failures == 0, qPrintable(QString::number(Failures) + " pairs wrong, first: " + FirstFailure));
    // Without these two minimums the test could pass after a change that left hardly any pair
    // decided.
    QVERIFY(ProperCrossings > 20000);
    QVERIFY(FarApart > 20000);
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "test_geometry.moc"
