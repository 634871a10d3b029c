// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QBackingStore>
#include <qpa/qplatformbackingstore.h>

#include "form.h"

// Lets the style travel in a test data column, which stores its values as QVariant. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(TBrushStyle)

namespace {
// Brings both kinds of picture to one format and a pixel ratio of 1, so that comparing two of them
// compares their pixels and size() counts real pixels.
QImage DevicePixels(const QImage& Picture)
{
    QImage pixels = Picture.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// What the window last painted, without painting it again.
QImage OnScreen(QWidget* W) { return DevicePixels(W->backingStore()->handle()->toImage()); }

// grab() renders the window and its children into a pixmap of its own. The backing store that
// OnScreen reads is not refreshed by it, so a stale spot there still shows as a difference.
QImage Repainted(QWidget* W) { return DevicePixels(W->grab().toImage()); }
}

// A moved circle repaints only near its outline; the window must still show what painting all of it shows.
class ShapeTest : public QObject {
    Q_OBJECT
private slots:
    void circleStandsInItsBox_data();
    void circleStandsInItsBox();
    void movedCircleShowsWhatAFullRepaintShows_data();
    void movedCircleShowsWhatAFullRepaintShows();
};

// A circle's diameter is the shorter side of its box, its offsets in the box that side's spare pixels halved and
// rounded down: the outline takes the first and last of those columns and rows, and nothing is drawn beyond them.
void ShapeTest::circleStandsInItsBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<TColor>("brush");
    QTest::addColumn<QRect>("circle");     // the columns and rows the circle spans within its box
    const TColor green = 65408;
    QTest::newRow("post 19x19") << QSize(19, 19) << clBlack << green << QRect(0, 0, 19, 19);
    // The shorter side, 19, is the diameter. The one spare row halves to 0 when rounded down, so
    // the circle stays at the top and row 19 is empty.
    QTest::newRow("post 19x20, spare row below") << QSize(19, 20) << clBlack << green << QRect(0, 0, 19, 19);
    QTest::newRow("post 20x19, spare column right") << QSize(20, 19) << clBlack << green << QRect(0, 0, 19, 19);
    QTest::newRow("post 20x20") << QSize(20, 20) << clBlack << green << QRect(0, 0, 20, 20);
    // The posts after growing the window by 1.5 and shrinking it by 0.5.
    QTest::newRow("post 30x28, a spare column each side") << QSize(30, 28) << clBlack << green << QRect(1, 0, 28, 28);
    // Two spare rows halve to 1: the circle takes rows 1 to 28, and rows 0 and 29 stay empty.
    QTest::newRow("post 28x30, a spare row each side") << QSize(28, 30) << clBlack << green << QRect(0, 1, 28, 28);
    QTest::newRow("post 28x28") << QSize(28, 28) << clBlack << green << QRect(0, 0, 28, 28);
    QTest::newRow("post 30x30") << QSize(30, 30) << clBlack << green << QRect(0, 0, 30, 30);
    QTest::newRow("post 10x10") << QSize(10, 10) << clBlack << green << QRect(0, 0, 10, 10);
    // Pen and brush are the same red from here on, so the check that the outline is one pixel wide
    // does not apply to these rows.
    QTest::newRow("Easy body") << QSize(56, 56) << clRed << clRed << QRect(0, 0, 56, 56);
    QTest::newRow("Easy head") << QSize(28, 28) << clRed << clRed << QRect(0, 0, 28, 28);
    QTest::newRow("Harder body") << QSize(63, 63) << clRed << clRed << QRect(0, 0, 63, 63);
    QTest::newRow("Harder head") << QSize(31, 31) << clRed << clRed << QRect(0, 0, 31, 31);
    QTest::newRow("Expert body") << QSize(70, 70) << clRed << clRed << QRect(0, 0, 70, 70);
    QTest::newRow("Expert head") << QSize(35, 35) << clRed << clRed << QRect(0, 0, 35, 35);
}

// Paints one circle in a plain window and reads single pixels. First nothing may be drawn outside
// the circle's square, then the outline must touch all four of its sides, leave the corners free
// and enclose the fill.
void ShapeTest::circleStandsInItsBox()
{
    QFETCH(QSize, box);
    QFETCH(TColor, pen);
    QFETCH(TColor, brush);
    QFETCH(QRect, circle);
    TForm form(nullptr);
    form.SetClientSize(120, 120);
    auto* shape = new TShape(&form);
    shape->SetParent(&form);
    shape->SetShape(stCircle);
    shape->Pen()->Color = pen;
    shape->Brush()->Color = brush;
    // Leaves a margin so that the pixel around the box can be read on every side; the largest box,
    // 70, ends at 90 in the 120-pixel window.
    constexpr int At = 20;
    shape->SetBounds(At, At, box.width(), box.height());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Handle()));
    const QImage window = Repainted(form.Handle());
    // At another scale the window has more or fewer pixels than its design size, and the exact
    // columns and rows below would mean nothing.
    if (window.size() != QSize(120, 120))
        QSKIP("one window pixel is one design pixel only at scale 1");
    const QRgb background = ToQColor(form.Color()).rgb(), outline = ToQColor(pen).rgb(), fill = ToQColor(brush).rgb();
    // Takes box coordinates: at(0, 0) is the window's pixel 20,20, and -1 reaches the column or
    // row just before the box.
    auto at = [&](int X, int Y) { return window.pixel(At + X, At + Y); };
    QString picture;                       // the box and a pixel around it, for the failure message
    // The line break is added in the outer loop's step, after each finished row. Where pen and
    // brush are equal, the whole disc shows as '#', since the outline is tested first.
    for (int y = -1; y <= box.height(); ++y, picture += '\n')
        for (int x = -1; x <= box.width(); ++x)
            picture += at(x, y) == background ? '.' : at(x, y) == outline ? '#' : at(x, y) == fill ? 'o' : '?';
    auto fail = [&](const QString& Rule) {
        return QString("%1 in a %2x%3 box (# outline, o fill, . background):\n%4")
            .arg(Rule).arg(box.width()).arg(box.height()).arg(picture).toLocal8Bit();
    };
    // Goes one pixel beyond the box on each side, so drawing that spills over the box is caught as
    // well as drawing in the spare rows and columns.
    for (int y = -1; y <= box.height(); ++y)
        for (int x = -1; x <= box.width(); ++x)
            if (!circle.contains(x, y) && at(x, y) != background)
                QFAIL(fail(QString("drawn at %1,%2, outside the circle's square").arg(x).arg(y)));
    // For the 30x28 box the square starts at column 1 and is 28 wide, so midX is 1 + 14 = 15 and
    // midY is 14.
    const int midX = circle.left() + circle.width() / 2, midY = circle.top() + circle.height() / 2;
    // QRect::right() is the last column inside, not the one after it: 1 + 28 - 1 = 28 for the same
    // box.
    QVERIFY2(at(circle.left(), midY) == outline && at(circle.right(), midY) == outline,
             fail("no outline on the square's first and last column"));
    QVERIFY2(at(midX, circle.top()) == outline && at(midX, circle.bottom()) == outline,
             fail("no outline on the square's first and last row"));
    QVERIFY2(at(circle.left(), circle.top()) == background && at(circle.right(), circle.bottom()) == background,
             fail("the square's corners drawn"));
    QVERIFY2(at(midX, midY) == fill, fail("not filled"));
    // One pixel in from the edge must already be fill. With equal colours this could not tell
    // outline from fill, so it is asked only when they differ.
    if (pen != brush)
        QVERIFY2(at(circle.left() + 1, midY) == fill && at(midX, circle.top() + 1) == fill,
                 fail("an outline wider than one pixel"));
}

void ShapeTest::movedCircleShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<TColor>("brush");
    QTest::addColumn<TBrushStyle>("style");
    // A QPolygon serves only as a list of pairs here; its points are never drawn.
    QTest::addColumn<QPolygon>("steps");     // each a move by dx, dy from where the circle is
    // Mixes single-pixel moves, diagonals and both directions. They add up to 3,-1, so the circle
    // ends at 93,79 after starting at 90,80.
    const QPolygon wander{{1, 0}, {0, 1}, {2, -1}, {-3, 2}, {5, 5}, {-1, -7}, {0, -1}, {-1, 0}};
    QTest::newRow("red disc, as the bug") << 56 << clRed << 1 << clRed << bsSolid << wander;
    QTest::newRow("odd size, as the head") << 35 << clRed << 1 << clRed << bsSolid << wander;
    QTest::newRow("black ring, green fill, as a post") << 19 << clBlack << 1 << TColor(65408) << bsSolid << wander;
    QTest::newRow("thick pen") << 40 << clBlack << 3 << clWhite << bsSolid << wander;
    // With a clear brush the inside is not painted, so the form's line must show through the ring
    // after every move.
    QTest::newRow("ring alone") << 45 << clBlue << 2 << clWhite << bsClear << wander;
    // The first move, 31 across, is more than the width of 30, so the old and the new place do not
    // overlap and both need repainting.
    QTest::newRow("farther than its size") << 30 << clRed << 1 << clRed << bsSolid << QPolygon{{31, 0}, {-40, 35}, {3, 3}};
    // The first move takes the circle from 90,80 to -10,-15, partly outside the window, and the
    // later ones keep it across the corner.
    QTest::newRow("across the window's top left corner")
        << 30 << clBlack << 1 << clWhite << bsSolid << QPolygon{{-100, -95}, {1, 0}, {0, -1}, {-2, 3}, {5, 4}, {-3, -7}};
}

// After every step the window as last painted is compared with a full repaint. Any difference is a
// spot that the move should have repainted and did not.
void ShapeTest::movedCircleShowsWhatAFullRepaintShows()
{
    QFETCH(int, size);
    QFETCH(TColor, pen);
    QFETCH(int, penWidth);
    QFETCH(TColor, brush);
    QFETCH(TBrushStyle, style);
    QFETCH(QPolygon, steps);
    TForm form(nullptr);
    form.SetClientSize(240, 200);
    // A line under the circle's way: what the circle uncovers is the form's own picture, not a plain colour.
    form.OnPaint = [&form](TObject*) {
        TCanvas* canvas = form.Canvas();
        canvas->Pen.Width = 3;
        canvas->Pen.Color = clBlack;
        canvas->MoveTo(20, 100);
        canvas->LineTo(220, 104);
    };
    auto* circle = new TShape(&form);
    circle->SetParent(&form);
    circle->SetShape(stCircle);
    circle->Pen()->Color = pen;
    circle->Pen()->Width = penWidth;
    circle->Brush()->Color = brush;
    circle->Brush()->Style = style;
    circle->SetBounds(90, 80, size, size);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Handle()));
    // Lets the first painting finish, so that the backing store holds a complete picture before it
    // is read.
    QCoreApplication::processEvents();
    // The two must agree before anything moves; otherwise a later difference could not be blamed
    // on a move.
    QCOMPARE(OnScreen(form.Handle()), Repainted(form.Handle()));
    for (int i = 0; i < steps.size(); ++i) {
        // Left and top are set one after the other before any painting, so a diagonal step passes
        // through a place in between: {5, 5} moves right first, then down.
        circle->SetLeft(circle->Left() + steps[i].x());
        circle->SetTop(circle->Top() + steps[i].y());
        // Delivers the repaint the two changes asked for; without it OnScreen would still return
        // the picture from before the step.
        QCoreApplication::processEvents();
        QVERIFY2(OnScreen(form.Handle()) == Repainted(form.Handle()), qPrintable(QString("after step %1").arg(i + 1)));
    }
}

// Unlike the guiless variant this starts a full application object, which widgets and their
// windows need.
QTEST_MAIN(ShapeTest)
#include "test_shape.moc"
