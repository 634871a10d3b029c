// SPDX-License-Identifier: MIT
#include <QtTest>

#include "U_Tarnwick2.h"
#include "game_support.h"

// Checks the state a newly built TForm1 holds: bug sizes and homes, shape centres, base window
// size and race clock. Each test function and data row gets its own form from init() and loses it
// in cleanup(). The tests do not show the window; they call BugSizeGrpClick directly after setting
// the group's item. The metatype declaration lets Box travel through the data table of bugSize().
Q_DECLARE_METATYPE(Box)

class CourseModelTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    int clicksAtCreation = 0;
private slots:
    void init()
    {
        // The fakes outlive each form, so the count can carry over from earlier tests; the
        // difference isolates the clicks of this construction.
        const int before = fakes.Sound.Clicks;
        f = new TForm1(nullptr);
        clicksAtCreation = fakes.Sound.Clicks - before;
    }
    void cleanup() { delete f; f = nullptr; }

    void startsAtEasy();
    void bugSize_data();
    void bugSize();
    void harderThenEasyRestoresEasy();
    void centresOfThePosts();
    void baseSizeIsTheOuterSizeAtCreation();
    void raceClockTakesPanel1sPlace();
};

void CourseModelTest::startsAtEasy()
{
    QCOMPARE(f->BugSizeGrp->ItemIndex(), 0);
    QCOMPARE(clicksAtCreation, 1);
    QCOMPARE(BoxOf(f->Body), (Box{504, 346, 56, 56}));
    QCOMPARE(BoxOf(f->Head), (Box{518, 329, 28, 28}));
    // The design rectangles hold width and height in their last two places, not right and bottom:
    // 70 x 70 at 499, 346. Easy is 0.8 of that, 56.
    QCOMPARE((f->BodyDesign), (TRect{499, 346, 70, 70}));
    QCOMPARE((f->HeadDesign), (TRect{516, 327, 35, 35}));
    QVERIFY(!f->Flashing);
    QVERIFY(!f->EraseMode);
}

void CourseModelTest::bugSize_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<Box>("body");
    QTest::addColumn<Box>("head");
    QTest::newRow("Easy") << 0 << Box{504, 346, 56, 56} << Box{518, 329, 28, 28};
    // Harder is 0.9 of the design size: 70 gives 63, and the head's 35 gives 31.5, kept as 31.
    QTest::newRow("Harder") << 1 << Box{502, 346, 63, 63} << Box{517, 328, 31, 31};
    QTest::newRow("Expert") << 2 << Box{499, 346, 70, 70} << Box{516, 327, 35, 35};
}

void CourseModelTest::bugSize()
{
    QFETCH(int, item);
    QFETCH(Box, body);
    QFETCH(Box, head);
    f->BugSizeGrp->SetItemIndex(item);
    f->BugSizeGrpClick(f->BugSizeGrp);
    QCOMPARE(BoxOf(f->Body), body);
    QCOMPARE(BoxOf(f->Head), head);
    QCOMPARE(f->BodyHome, (TPoint{body.Left, body.Top}));
    QCOMPARE(f->HeadHome, (TPoint{head.Left, head.Top}));
    // Clicking the same size again must change nothing. Scaling from the current size rather than
    // the design would shrink Easy's 56 to under 45.
    f->BugSizeGrpClick(f->BugSizeGrp);
    QCOMPARE(BoxOf(f->Body), body);
    QCOMPARE(BoxOf(f->Head), head);
}

void CourseModelTest::harderThenEasyRestoresEasy()
{
    f->BugSizeGrp->SetItemIndex(1);
    f->BugSizeGrpClick(f->BugSizeGrp);
    f->Body->SetLeft(700);     // a bug moved by a race is re-homed too
    f->BugSizeGrp->SetItemIndex(0);
    f->BugSizeGrpClick(f->BugSizeGrp);
    QCOMPARE(BoxOf(f->Body), (Box{504, 346, 56, 56}));
    QCOMPARE(BoxOf(f->Head), (Box{518, 329, 28, 28}));
    QCOMPARE((f->BodyDesign), (TRect{499, 346, 70, 70}));
}

void CourseModelTest::centresOfThePosts()
{
    // Slot 0 stays empty so that Shape1 to Shape10 sit at their own numbers, followed by the body
    // at 11 and the head at 12.
    const std::array<TShape*, 13> expected{nullptr, f->Shape1, f->Shape2, f->Shape3, f->Shape4, f->Shape5, f->Shape6,
                                           f->Shape7, f->Shape8, f->Shape9, f->Shape10, f->Body, f->Head};
    QVERIFY(f->CourseShapes == expected);
    // Half of an odd size loses its fraction: 335 + 19 / 2 is 335 + 9 = 344.
    QCOMPARE(f->ShapeCenters[1], (TPoint{475, 344}));     // 20 x 19 at 465, 335
    QCOMPARE(f->ShapeCenters[4], (TPoint{770, 145}));     // 19 x 20 at 761, 135
    QCOMPARE(f->ShapeCenters[BodyEntry], (TPoint{532, 374}));    // the Easy body, not the design body
    QCOMPARE(f->ShapeCenters[HeadEntry], (TPoint{532, 343}));
}

void CourseModelTest::baseSizeIsTheOuterSizeAtCreation()
{
    QCOMPARE(f->BaseWidth, f->Width());
    QCOMPARE(f->BaseHeight, f->Height());
    // The frame's thickness depends on the platform, so the client area serves as a lower bound.
    QVERIFY(f->BaseWidth >= 1468);
    QVERIFY(f->BaseHeight >= 784);
}

void CourseModelTest::raceClockTakesPanel1sPlace()
{
    QVERIFY(f->RaceClock);
    QCOMPARE(f->Panel1, nullptr);
    QCOMPARE(f->FindComponent("Panel1"), nullptr);
    for (const TControl* c : f->Controls())
        QVERIFY(c->Name() != "Panel1");
    QCOMPARE(f->RaceClock->Parent(), f);
    QCOMPARE(BoxOf(f->RaceClock), (Box{662, 325, 228, 50}));
    QCOMPARE(f->RaceClock->runmode(), Countup);
    QVERIFY(!f->RaceClock->analogClock());
    QVERIFY(f->RaceClock->Nosound());
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->RaceClock->currenttime(), 0.0);
}

QTEST_MAIN(CourseModelTest)
#include "test_coursemodel.moc"
