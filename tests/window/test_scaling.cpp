#include <QtTest>
#include <QScreen>

#include "U_Tarnwick2.h"
#include "game_support.h"

namespace {

// The posts of the stored layout, Shape1 to Shape10.
const Box DesignPosts[10] = {{465, 335, 20, 19}, {583, 335, 20, 19}, {761, 20, 19, 19}, {761, 135, 19, 20},
                             {958, 335, 19, 19}, {1076, 335, 19, 19}, {790, 529, 20, 20}, {790, 645, 20, 20},
                             {465, 414, 20, 19}, {583, 414, 20, 19}};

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
        const int frameWidth = f->Width() - f->ClientWidth(), frameHeight = f->Height() - f->ClientHeight();
        f->Handle()->resize(Width - frameWidth, Height - frameHeight);
        QTRY_COMPARE(f->ClientWidth(), Width - frameWidth);
        QTRY_COMPARE(f->ClientHeight(), Height - frameHeight);
        QCoreApplication::processEvents();
    }
    // Every post at least 3 px a side; Inside: in the client area, the play area the bug races in; Drawn: its box
    // holds pixels other than the window's (the controls on the left cover a course that shrank under them).
    void verifyCourseKept(bool Inside, const QString& When, bool Drawn = false)
    {
        const QImage shown = OnScreen(f);
        QHash<QRgb, int> counts;
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 7)
                ++counts[shown.pixel(x, y)];
        const QRgb background = std::max_element(counts.begin(), counts.end()).key();
        for (int i = 1; i <= 10; ++i) {
            const Box b = BoxOf(f->CourseShapes[i]);
            const QString post = QString("Shape%1 at %2,%3 %4x%5 %6").arg(i).arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height).arg(When);
            QVERIFY2(b.Width >= 3 && b.Height >= 3, qPrintable(post + ": smaller than 3 px"));
            const bool inside = b.Left >= 0 && b.Top >= 0 && b.Left + b.Width <= f->ClientWidth()
                && b.Top + b.Height <= f->ClientHeight();
            QVERIFY2(!Inside || inside, qPrintable(post + ": outside the client area"));
            bool drawn = false;
            for (int y = std::max(b.Top, 0); Drawn && inside && y < b.Top + b.Height; ++y)
                for (int x = std::max(b.Left, 0); x < b.Left + b.Width; ++x)
                    drawn = drawn || shown.pixel(x, y) != background;
            QVERIFY2(!Drawn || !inside || drawn, qPrintable(post + ": not drawn"));
        }
    }
    void verifyPostsUnchanged()
    {
        for (int i = 1; i <= 10; ++i) {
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
    void oneByOneAndBack();
    void widthOnlyCycles();
    void randomSizes_data();
    void randomSizes();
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
    f->OnPaint = [&](TObject* s) {
        paints.push_back({f->EraseMode, BoxOf(f->Shape9)});
        paint(s);
    };

    RaceDriver driver(fakes.Clock, f);
    driver.Limit = 1000;
    driver.OnPass = [&](int n) {
        f->VBar->SetPosition(100);
        f->AngleBar->SetPosition(30);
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
    QCOMPARE(f->MsgLbl->Caption(), QString());
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
    QVERIFY(!f->RaceClock->running());
    QCOMPARE(f->DistanceLbl->Caption(), QString("0 pixels traveled"));
    QCOMPARE(f->VBar->Position(), 0);

    QVERIFY(paints.size() >= 2);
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
    QVERIFY(drawn >= 10);
    if (f->Shape9->Top() != DesignPosts[8].Top && shown.height() > 423) {
        for (int x = 486; x < std::min(583, f->Shape1->Left()); ++x)
            QVERIFY2(!IsBlack(shown, x, 423), "no End line at the old place");
    }
}

void ScalingTest::heightAfterWidthIsNoScaling()
{
    const int width = f->Width(), height = f->Height();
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
    QCOMPARE(BoxOf(f->Shape1), (Box{411, 296, 15, 15}));
    QCOMPARE(f->BaseWidth, 1472);
    QCOMPARE(f->BaseHeight, 604);
}

// Each post's size times a, its position moved by half of that, rounded half to even, worked out by hand.
void ScalingTest::everyPostAfterAResize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<Box>>("posts");
    QTest::newRow("a = 1.5") << 1.5 << QList<Box>{{581, 419, 30, 28}, {729, 419, 30, 28}, {951, 25, 28, 28},
                                                   {951, 169, 28, 30}, {1198, 419, 28, 28}, {1345, 419, 28, 28},
                                                   {988, 661, 30, 30}, {988, 806, 30, 30}, {581, 518, 30, 28},
                                                   {729, 518, 30, 28}};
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
        QCOMPARE(f->ShapeCenters[i], (TPoint{b.Left + b.Width / 2, b.Top + b.Height / 2}));
    }
    // Each post's circle in its new box: the shorter side across, the spare pixels halved before it, rounded down.
    const QImage shown = OnScreen(f);
    for (int i = 1; i <= 10; ++i) {
        const Box& b = posts[i - 1];
        const int side = std::min(b.Width, b.Height), left = b.Left + (b.Width - side) / 2,
                  top = b.Top + (b.Height - side) / 2, midX = left + side / 2, midY = top + side / 2;
        if (!shown.rect().contains(QRect(b.Left - 1, b.Top - 1, b.Width + 2, b.Height + 2)) || f->Handle()->childAt(midX, midY))
            continue;     // beyond the half-size window, or under its memo
        const QString where = QString("Shape%1's circle in %2,%3 %4x%5").arg(i).arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
        QVERIFY2(IsBlack(shown, left, midY) && IsBlack(shown, left + side - 1, midY), qPrintable(where + ": no outline on its first and last column"));
        QVERIFY2(IsBlack(shown, midX, top) && IsBlack(shown, midX, top + side - 1), qPrintable(where + ": no outline on its first and last row"));
        if (i < 9)     // the End line's thick pen meets the End posts at mid-height
            QVERIFY2(!IsBlack(shown, left - 1, midY) && !IsBlack(shown, left + side, midY), qPrintable(where + ": drawn beyond its columns"));
        QVERIFY2(!IsBlack(shown, midX, top - 1) && !IsBlack(shown, midX, top + side), qPrintable(where + ": drawn beyond its rows"));
    }
}

// The window keeps a minimum size, and the posts come back from it by the described scaling, worked out by hand:
// 644 x 364 outer gives a = 644 / 1472, back to 1472 x 788 a = 788 / 364.
void ScalingTest::oneByOneAndBack()
{
    const int width = f->Width(), height = f->Height();
    f->Handle()->resize(1, 1);
    QTRY_COMPARE(QSize(f->ClientWidth(), f->ClientHeight()), QSize(640, 360));
    QCoreApplication::processEvents();
    QCOMPARE(BoxOf(f->Shape1), (Box{334, 241, 9, 8}));
    verifyCourseKept(false, "at the smallest size");
    resizeOuter(width, height);
    QCOMPARE(BoxOf(f->Shape1), (Box{529, 381, 19, 17}));
    verifyCourseKept(true, "back at the design size", true);
    QCOMPARE(BoxOf(f->Body).Width, 56);
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
}

// The course grows only when both sides grow: each width-only shrink to 0.7 wears the posts down, to 3 px and no
// further (the 19 px side: 13, 9, 6, 4, 3, then 2 and 1 without the floor).
void ScalingTest::widthOnlyCycles()
{
    const int width = f->Width(), height = f->Height();
    const int sides[] = {13, 9, 6, 4, 3, 3, 3, 3};
    for (int cycle = 0; cycle < 8; ++cycle) {
        resizeOuter(int(width * 0.7), height);
        resizeOuter(width, height);
        QCOMPARE(f->Shape1->Height(), sides[cycle]);
        verifyCourseKept(true, QString("after %1 cycles").arg(cycle + 1));
        if (QTest::currentTestFailed())
            return;
    }
}

void ScalingTest::randomSizes_data()
{
    QTest::addColumn<double>("smallest");     // of the design's outer size
    QTest::addColumn<double>("largest");
    QTest::addColumn<bool>("inside");
    // Shrinking by more than a quarter moves far posts out of the window: positions move by half of what sizes do.
    QTest::newRow("any size") << 0.0 << 1.6 << false;
    QTest::newRow("three quarters to 1.3 times") << 0.75 << 1.3 << true;
}

void ScalingTest::randomSizes()
{
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(bool, inside);
    const int width = f->Width(), height = f->Height();
    QRandomGenerator random(2026);
    auto pick = [&](int Design) { return int(Design * (smallest + (largest - smallest) * random.generateDouble())); };
    for (int step = 0; step < 150; ++step) {
        const int choice = random.bounded(3);     // both sides, the width only, the height only
        const int w = choice == 2 ? f->Width() : pick(width), h = choice == 1 ? f->Height() : pick(height);
        f->Handle()->resize(std::max(w - 4, 1), std::max(h - 4, 1));
        QCoreApplication::processEvents();
        verifyCourseKept(inside, QString("at step %1, %2 x %3").arg(step).arg(f->Width()).arg(f->Height()));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
