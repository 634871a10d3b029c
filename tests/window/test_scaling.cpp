// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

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

QString BoxText(const Box& B) { return QString("%1,%2 %3x%4").arg(B.Left).arg(B.Top).arg(B.Width).arg(B.Height); }

// Everything a layout places: the posts and their centres, the bug and its home, the labels, the clock, the oval.
QStringList LaidOut(const TForm1* f)
{
    QStringList laid;
    for (int i = 1; i <= 10; ++i)
        laid << QString("Shape%1 %2 centre %3,%4").arg(i).arg(BoxText(BoxOf(f->CourseShapes[i])))
                    .arg(f->ShapeCenters[i].X).arg(f->ShapeCenters[i].Y);
    laid << "Body " + BoxText(BoxOf(f->Body)) << "Head " + BoxText(BoxOf(f->Head))
         << QString("homes %1,%2 %3,%4").arg(f->BodyHome.X).arg(f->BodyHome.Y).arg(f->HeadHome.X).arg(f->HeadHome.Y)
         << QString("StartLbl %1,%2 EndLbl %3,%4").arg(f->StartLbl->Left()).arg(f->StartLbl->Top())
                .arg(f->EndLbl->Left()).arg(f->EndLbl->Top())
         << "RaceClock " + BoxText(BoxOf(f->RaceClock))
         << QString("DistanceLbl %1,%2").arg(f->DistanceLbl->Left()).arg(f->DistanceLbl->Top())
         << QString("TrackRect %1,%2,%3,%4").arg(f->TrackRect.Left).arg(f->TrackRect.Top).arg(f->TrackRect.Right)
                .arg(f->TrackRect.Bottom);
    return laid;
}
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
    void heightAfterWidthGrowsTheCourse();
    void firstResizeScalesByTheOuterSize();
    void everyPostAfterAResize_data();
    void everyPostAfterAResize();
    void sizesComeBack_data();
    void sizesComeBack();
    void oneByOneFromABareDisplay();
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
    const int designWidth = f->Width(), designHeight = f->Height();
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
    QCOMPARE(f->BaseWidth, designWidth);
    QCOMPARE(f->BaseHeight, designHeight);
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

// Each layout starts from the design at the size FormCreate recorded, 1472 x 788 outer: a width-only growth to
// 1772 leaves the course (a = 1), the height's then to 988 grows it by a = 1772 / 1472: Shape1 465 + Round(47.38),
// 335 + Round(34.14), Round(24.08) x Round(22.87); the Easy body's design place 499 + Round(50.85), 346 + Round(35.26).
void ScalingTest::heightAfterWidthGrowsTheCourse()
{
    const int width = f->Width(), height = f->Height();
    resizeOuter(width + 300, height);
    verifyPostsUnchanged();
    resizeOuter(width + 300, height + 200);
    QCOMPARE(BoxOf(f->Shape1), (Box{512, 369, 24, 23}));
    QCOMPARE(BoxOf(f->Body), (Box{555, 381, 56, 56}));
    QCOMPARE(f->BaseWidth, width);
    QCOMPARE(f->BaseHeight, height);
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
    QCOMPARE(f->BaseHeight, 788);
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

// Sizes given in turn, as a player's desktop gives them, with Shape1 after each worked out by hand from the design
// (465, 335, 20 x 19) at a = Min(outer width / 1472, outer height / 788): wherever a size comes again, so does
// everything the layout placed there, the design size's first layout too.
void ScalingTest::sizesComeBack_data()
{
    QTest::addColumn<QList<QSize>>("sizes");     // outer
    QTest::addColumn<QList<Box>>("shape1");
    // a = 1030 / 1472: 465 + Round(-69.81), 335 + Round(-50.30), Round(13.99) x Round(13.29).
    const Box narrowed{395, 285, 14, 13};
    const Box half{349, 251, 10, 10};     // a = 0.5, as described
    QTest::newRow("narrowed and widened, three times")
        << QList<QSize>{{1030, 788}, {1472, 788}, {1030, 788}, {1472, 788}, {1030, 788}, {1472, 788}}
        << QList<Box>{narrowed, DesignPosts[0], narrowed, DesignPosts[0], narrowed, DesignPosts[0]};
    QTest::newRow("snapped to half the width and back") << QList<QSize>{{736, 788}, {1472, 788}}
                                                        << QList<Box>{half, DesignPosts[0]};
    // On a tiling desktop of 1920 x 1080 each neighbour window takes its share of the width: a = 1920 / 1472
    // gives 465 + Round(70.76), 335 + Round(50.98), Round(26.09) x Round(24.78); a = 960 / 1472 gives
    // 465 + Round(-80.88), 335 + Round(-58.27), Round(13.04) x Round(12.39); at 640 and 480 the smallest client area,
    // 644 outer, a = 644 / 1472 = 0.4375: 465 + Round(-130.78), 335 + Round(-94.22), Round(8.75) x Round(8.31).
    const Box whole{536, 386, 26, 25}, halved{384, 277, 13, 12}, least{334, 241, 9, 8};
    QTest::newRow("three neighbour windows opened and closed")
        << QList<QSize>{{1920, 1080}, {960, 1080}, {640, 1080}, {480, 1080}, {640, 1080}, {960, 1080}, {1920, 1080}}
        << QList<Box>{whole, halved, least, least, least, halved, whole};
    QTest::newRow("1 x 1 and back") << QList<QSize>{{1, 1}, {1472, 788}} << QList<Box>{least, DesignPosts[0]};
    QTest::newRow("width only, then the height") << QList<QSize>{{1772, 788}, {1772, 988}, {1472, 988}, {1472, 788}}
                                                 << QList<Box>{DesignPosts[0], {512, 369, 24, 23}, DesignPosts[0],
                                                               DesignPosts[0]};
}

void ScalingTest::sizesComeBack()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<Box>, shape1);
    QCOMPARE(QSize(f->Width(), f->Height()), QSize(1472, 788));
    QMap<QPair<int, int>, QStringList> seen{{{f->Width(), f->Height()}, LaidOut(f)}};
    for (qsizetype step = 0; step < sizes.size(); ++step) {
        const QSize asked = sizes[step], client = asked - QSize(4, 4);     // the offscreen frame
        if (client.width() < 640 || client.height() < 360) {
            f->Handle()->resize(std::max(client.width(), 1), std::max(client.height(), 1));
            QTRY_VERIFY(f->ClientWidth() >= 640 && f->ClientHeight() >= 360);
            QCoreApplication::processEvents();
        } else {
            resizeOuter(asked.width(), asked.height());
        }
        const QString when = QString("at step %1, %2 x %3").arg(step + 1).arg(f->Width()).arg(f->Height());
        QVERIFY2(BoxOf(f->Shape1) == shape1[step], qPrintable(when + ": Shape1 at " + BoxText(BoxOf(f->Shape1))));
        const QPair<int, int> size{f->Width(), f->Height()};
        if (seen.contains(size))
            QCOMPARE(LaidOut(f), seen[size]);
        seen[size] = LaidOut(f);
        verifyCourseKept(false, when);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(BoxOf(f->Body).Width, 56);
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
}

// A display without a window manager gives the window whatever size is asked, below its smallest too: the layout
// works from the smallest client area's outer size then (a = 0.4375, as above), and comes back whole.
void ScalingTest::oneByOneFromABareDisplay()
{
    const QStringList first = LaidOut(f);
    QWindow* window = f->Handle()->windowHandle();
    const QRect was = window->geometry();
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, QRect(was.topLeft(), QSize(1, 1)));
    QCoreApplication::processEvents();
    QCOMPARE(QSize(f->ClientWidth(), f->ClientHeight()), QSize(1, 1));
    QCOMPARE(BoxOf(f->Shape1), (Box{334, 241, 9, 8}));
    verifyCourseKept(false, "at 1 x 1");
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, was);
    QCoreApplication::processEvents();
    QCOMPARE(QSize(f->ClientWidth(), f->ClientHeight()), was.size());
    QCOMPARE(LaidOut(f), first);
    verifyCourseKept(true, "back at the design size", true);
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
    const QStringList first = LaidOut(f);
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
    resizeOuter(width, height);
    QCOMPARE(LaidOut(f), first);
}

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
