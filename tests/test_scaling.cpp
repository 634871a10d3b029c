/*
 * Opens the game's form in a real window for each test, resizes it and compares the places of its
 * controls with numbers worked out beforehand. resizeOuter() works in outer pixels, frame
 * included, because BaseWidth and BaseHeight, against which the next resize is measured, are outer
 * sizes too. The expected numbers follow one factor a, the smaller of the width and height ratios.
 * One test resizes during a race and also checks the order of the paints and the pixels of the End
 * line.
 */
#include <QtTest>
#include <QScreen>

#include "U_Tarnwick2.h"
#include "game_support.h"

namespace {

// The posts of the stored layout, Shape1 to Shape10.
const Box DesignPosts[10] = {{465, 335, 20, 19}, {583, 335, 20, 19}, {761, 20, 19, 19}, {761, 135, 19, 20},
                             {958, 335, 19, 19}, {1076, 335, 19, 19}, {790, 529, 20, 20}, {790, 645, 20, 20},
                             {465, 414, 20, 19}, {583, 414, 20, 19}};

// Reads what the window shows now instead of asking it to paint, so a line left behind or missing
// stays visible to the test.
QImage OnScreen(TForm1* f)
{
    QWidget* w = f->Handle();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& I, int X, int Y) { return (I.pixel(X, Y) & 0xFFFFFF) == 0; }
}

Q_DECLARE_METATYPE(Box)

class ScalingTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;

    // Gives the window a new outer size and lets the toolkit deliver the resize.
    void resizeOuter(int Width, int Height)
    {
        // The widget's own size leaves out the frame, so the frame is taken off first: an outer
        // height of 604 with a 4 pixel frame becomes 600. QTRY_COMPARE runs the event loop until
        // the size has arrived.
        const int frameWidth = f->Width() - f->ClientWidth(), frameHeight = f->Height() - f->ClientHeight();
        f->Handle()->resize(Width - frameWidth, Height - frameHeight);
        QTRY_COMPARE(f->ClientWidth(), Width - frameWidth);
        QTRY_COMPARE(f->ClientHeight(), Height - frameHeight);
        QCoreApplication::processEvents();
    }
    void verifyPostsUnchanged()
    {
        for (int i = 1; i <= 10; ++i) {
            // CourseShapes and ShapeCenters count from 1, DesignPosts from 0. Centres use
            // whole-number division: Shape1 has 335 + 19 / 2 = 344.
            QCOMPARE(BoxOf(f->CourseShapes[i]), DesignPosts[i - 1]);
            const Box& b = DesignPosts[i - 1];
            QCOMPARE(f->ShapeCenters[i], (TPoint{b.Left + b.Width / 2, b.Top + b.Height / 2}));
        }
    }

private slots:
    void init()
    {
        QVERIFY(OpenShownGame(f));
    }
    void cleanup() { CloseGame(fakes, f); }

    void firstLayout();
    void resize_data();
    void resize();
    void heightAfterWidthIsNoScaling();
    void firstResizeScalesByTheOuterSize();
    void everyPostAfterAResize_data();
    void everyPostAfterAResize();
};

void ScalingTest::firstLayout()
{
    verifyPostsUnchanged();
    QCOMPARE(f->StartLbl->Left(), 465);
    QCOMPARE(f->StartLbl->Top(), 359);
    QCOMPARE(f->EndLbl->Left(), 465);
    QCOMPARE(f->EndLbl->Top(), 438);
    QCOMPARE(BoxOf(f->RaceClock), (Box{656, 335, 228, 50}));
    QCOMPARE(f->DistanceLbl->Left(), 656);
    QCOMPARE(f->DistanceLbl->Top(), 395);
    QCOMPARE(f->TrackRect, (TRect{534, 87, 1026, 597}));
    QCOMPARE(f->BaseWidth, f->Width());
    QCOMPARE(f->BaseHeight, f->Height());
    QCOMPARE(BoxOf(f->Body), (Box{504, 346, 56, 56}));
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
    QCOMPARE(f->MsgLbl->Caption(), QString());
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
}

void ScalingTest::resize_data()
{
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");
    QTest::addColumn<Box>("shape1");
    QTest::addColumn<Box>("body");
    QTest::addColumn<Box>("head");
    const Box post{465, 335, 20, 19}, body{504, 346, 56, 56}, head{518, 329, 28, 28};
    QTest::newRow("only wider") << 1.25 << 1.0 << post << body << head;
    QTest::newRow("only taller") << 1.0 << 1.2 << post << body << head;
    // The smaller factor scales both directions, so this row gives the same boxes as a = 0.5; in
    // the two rows above it is 1.0 and nothing moves. Body and Head change place but keep their
    // sizes 56 and 28.
    QTest::newRow("wider, less tall") << 1.25 << 0.5 << Box{349, 251, 10, 10} << Box{379, 260, 56, 56} << Box{389, 247, 28, 28};
    QTest::newRow("a = 1.5") << 1.5 << 1.5 << Box{581, 419, 30, 28} << Box{629, 432, 56, 56} << Box{647, 411, 28, 28};
    QTest::newRow("a = 0.5") << 0.5 << 0.5 << Box{349, 251, 10, 10} << Box{379, 260, 56, 56} << Box{389, 247, 28, 28};
}

void ScalingTest::resize()
{
    QFETCH(double, widthFactor);
    QFETCH(double, heightFactor);
    QFETCH(Box, shape1);
    QFETCH(Box, body);
    QFETCH(Box, head);
    const int outerWidth = int(std::lround(f->Width() * widthFactor));
    const int outerHeight = int(std::lround(f->Height() * heightFactor));
    struct Paint { bool Erasing; Box Shape9; };
    std::vector<Paint> paints;
    const TNotifyEvent paint = f->OnPaint;
    // Notes the state before each paint and then calls the form's own handler, so the form still
    // draws itself.
    f->OnPaint = [&](TObject* s) {
        paints.push_back({f->EraseMode, BoxOf(f->Shape9)});
        paint(s);
    };

    RaceDriver driver(fakes.Clock, f);
    driver.Limit = 1000;
    driver.OnPass = [&](int n) {
        f->VBar->SetPosition(100);
        f->AngleBar->SetPosition(30);
        // The list is emptied just before the resize, so paints.front() is the first paint after
        // it and not one from the race.
        if (n == 20) {
            paints.clear();
            resizeOuter(outerWidth, outerHeight);
        }
    };
    driver.Run();
    QVERIFY2(driver.Pass <= 20, "the resize ended the race");

    QCOMPARE(BoxOf(f->Shape1), shape1);
    QCOMPARE(f->ShapeCenters[1], (TPoint{shape1.Left + shape1.Width / 2, shape1.Top + shape1.Height / 2}));
    QCOMPARE(BoxOf(f->Body), body);
    QCOMPARE(BoxOf(f->Head), head);
    QCOMPARE(f->BodyHome, (TPoint{body.Left, body.Top}));
    QCOMPARE(f->HeadHome, (TPoint{head.Left, head.Top}));
    QCOMPARE(f->BaseWidth, outerWidth);
    QCOMPARE(f->BaseHeight, outerHeight);
    // A resize puts the game back to the start: no message, the clock stopped at zero, no distance
    // and VBar at 0.
    QCOMPARE(f->MsgLbl->Caption(), QString());
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
    QCOMPARE(f->VBar->Position(), 0);

    QVERIFY(paints.size() >= 2);
    // The first paint must erase while Shape9 is still at its old place; once the posts have
    // moved, their boxes no longer tell where the old line was.
    QVERIFY2(paints.front().Erasing, "the old End line is wiped first");
    QCOMPARE(paints.front().Shape9, DesignPosts[8]);
    QVERIFY(!paints.back().Erasing);
    QCOMPARE(paints.back().Shape9, BoxOf(f->Shape9));
    const QImage shown = OnScreen(f);
    const int y = f->Shape9->Top() + f->Shape9->Height() / 2;
    const QRect bug = QRect(f->Body->Left(), f->Body->Top(), f->Body->Width(), f->Body->Height())
                          .united(QRect(f->Head->Left(), f->Head->Top(), f->Head->Width(), f->Head->Height()));
    int drawn = 0;
    for (int x = f->Shape9->Left() + f->Shape9->Width() + 1; x < f->Shape10->Left(); ++x) {
        if (bug.contains(x, y) || f->Handle()->childAt(x, y))
            continue;     // in the half-size course the bug and the memo lie over the line
        QVERIFY2(IsBlack(shown, x, y), "the End line at its new place");
        ++drawn;
    }
    // Guards against a loop that skipped nearly all points and so checked nothing.
    QVERIFY(drawn >= 10);
    if (f->Shape9->Top() != DesignPosts[8].Top && shown.height() > 423) {
        // 423 = 414 + 19 / 2 is the row of the old End line, and 486 lies just right of the old
        // Shape9. The loop stops before Shape1, which at a = 1.5 covers row 423 from x = 581.
        for (int x = 486; x < std::min(583, f->Shape1->Left()); ++x)
            QVERIFY2(!IsBlack(shown, x, 423), "no End line at the old place");
    }
}

void ScalingTest::heightAfterWidthIsNoScaling()
{
    const int width = f->Width(), height = f->Height();
    // Each step changes one direction, so the other ratio is 1 and nothing scales, yet the base
    // size moves along. Measured from the first size, the second step would scale by the smaller
    // of 1772 / 1472 and 988 / 788.
    resizeOuter(width + 300, height);
    resizeOuter(width + 300, height + 200);
    verifyPostsUnchanged();
    QCOMPARE(f->BaseWidth, width + 300);
    QCOMPARE(f->BaseHeight, height + 200);
    QCOMPARE(f->TrackRect, (TRect{534, 87, 1026, 597}));
    QCOMPARE(BoxOf(f->Body), (Box{504, 346, 56, 56}));
}

void ScalingTest::firstResizeScalesByTheOuterSize()
{
    // The offscreen platform frames a window by 2 pixels on each side: the first resize scales by the
    // outer ratio 604 / 788, not by the client's 600 / 784 (which would put Shape1 at Left 410).
    QCOMPARE(QSize(f->Width() - f->ClientWidth(), f->Height() - f->ClientHeight()), QSize(4, 4));
    verifyPostsUnchanged();
    resizeOuter(f->Width(), 604);
    // a = 604 / 788 = 0.7665, so positions go by (1 + a) / 2 = 0.8833: 465 becomes 410.7 and then
    // 411, and the width 20 becomes 15.3 and then 15.
    QCOMPARE(BoxOf(f->Shape1), (Box{411, 296, 15, 15}));
    QCOMPARE(f->BaseWidth, 1472);
    QCOMPARE(f->BaseHeight, 604);
}

// Each post's size times a, its position moved by half of that, rounded half to even, worked out by hand.
void ScalingTest::everyPostAfterAResize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<Box>>("posts");
    // Shape1: 465 * 1.25 = 581.25 gives 581, 335 * 1.25 = 418.75 gives 419, 20 * 1.5 = 30, and 19
    // * 1.5 = 28.5 goes to the even 28.
    QTest::newRow("a = 1.5") << 1.5 << QList<Box>{{581, 419, 30, 28}, {729, 419, 30, 28}, {951, 25, 28, 28},
                                                   {951, 169, 28, 30}, {1198, 419, 28, 28}, {1345, 419, 28, 28},
                                                   {988, 661, 30, 30}, {988, 806, 30, 30}, {581, 518, 30, 28},
                                                   {729, 518, 30, 28}};
    // Here the sizes 19 and 20 both end at 10, because 9.5 goes to the even 10.
    QTest::newRow("a = 0.5") << 0.5 << QList<Box>{{349, 251, 10, 10}, {437, 251, 10, 10}, {571, 15, 10, 10},
                                                   {571, 101, 10, 10}, {718, 251, 10, 10}, {807, 251, 10, 10},
                                                   {592, 397, 10, 10}, {592, 484, 10, 10}, {349, 310, 10, 10},
                                                   {437, 310, 10, 10}};
}

void ScalingTest::everyPostAfterAResize()
{
    QFETCH(double, factor);
    QFETCH(QList<Box>, posts);
    resizeOuter(int(std::lround(f->Width() * factor)), int(std::lround(f->Height() * factor)));
    for (int i = 1; i <= 10; ++i) {
        const Box& b = posts[i - 1];
        const Box now = BoxOf(f->CourseShapes[i]);
        QVERIFY2(now == b, qPrintable(QString("Shape%1 at %2,%3 %4x%5").arg(i).arg(now.Left).arg(now.Top).arg(now.Width).arg(now.Height)));
        // The centre is taken from the rounded box, not scaled from the old centre: at a = 1.5
        // Shape1 has 581 + 15 = 596.
        QCOMPARE(f->ShapeCenters[i], (TPoint{b.Left + b.Width / 2, b.Top + b.Height / 2}));
    }
}

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
