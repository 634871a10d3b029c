/*
 * Moves a circle over a painted form step by step and after each step compares what the window
 * shows with a complete new painting. OnScreen() reads the pixels from the backing store,
 * Repainted() has the widget paint itself into a picture, and DevicePixels() brings both to one
 * format. A difference means that a move left part of the old circle behind or did not restore the
 * line below it.
 */
#include <QtTest>
#include <QBackingStore>
#include <qpa/qplatformbackingstore.h>

#include "form.h"

Q_DECLARE_METATYPE(TBrushStyle)

namespace {
QImage DevicePixels(const QImage& Picture)
{
    QImage pixels = Picture.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// What the window last painted, without painting it again.
QImage OnScreen(QWidget* W) { return DevicePixels(W->backingStore()->handle()->toImage()); }

QImage Repainted(QWidget* W) { return DevicePixels(W->grab().toImage()); }
}

// A moved circle repaints only near its outline; the window must still show what painting all of it shows.
class ShapeTest : public QObject {
    Q_OBJECT
private slots:
    void movedCircleShowsWhatAFullRepaintShows_data();
    void movedCircleShowsWhatAFullRepaintShows();
};

void ShapeTest::movedCircleShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<TColor>("brush");
    QTest::addColumn<TBrushStyle>("style");
    QTest::addColumn<QPolygon>("steps");     // each a move by dx, dy from where the circle is
    const QPolygon wander{{1, 0}, {0, 1}, {2, -1}, {-3, 2}, {5, 5}, {-1, -7}, {0, -1}, {-1, 0}};
    QTest::newRow("red disc, as the bug") << 56 << clRed << 1 << clRed << bsSolid << wander;
    QTest::newRow("odd size, as the head") << 35 << clRed << 1 << clRed << bsSolid << wander;
    QTest::newRow("black ring, green fill, as a post") << 19 << clBlack << 1 << TColor(65408) << bsSolid << wander;
    QTest::newRow("thick pen") << 40 << clBlack << 3 << clWhite << bsSolid << wander;
    QTest::newRow("ring alone") << 45 << clBlue << 2 << clWhite << bsClear << wander;
    // A first move of 31 with a size of 30 leaves no overlap between the old and the new box.
    QTest::newRow("farther than its size") << 30 << clRed << 1 << clRed << bsSolid << QPolygon{{31, 0}, {-40, 35}, {3, 3}};
    // The first step takes the circle from 90, 80 to -10, -15, so part of it lies outside the
    // window.
    QTest::newRow("across the window's top left corner")
        << 30 << clBlack << 1 << clWhite << bsSolid << QPolygon{{-100, -95}, {1, 0}, {0, -1}, {-2, 3}, {5, 4}, {-3, -7}};
}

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
    QCoreApplication::processEvents();
    // Checked before the first move, so a later difference comes from moving and not from the
    // comparison itself.
    QCOMPARE(OnScreen(form.Handle()), Repainted(form.Handle()));
    for (int i = 0; i < steps.size(); ++i) {
        circle->SetLeft(circle->Left() + steps[i].x());
        circle->SetTop(circle->Top() + steps[i].y());
        // SetLeft and SetTop are two moves in a row. Painting waits for the event loop, so the
        // window can be compared only after this call.
        QCoreApplication::processEvents();
        QVERIFY2(OnScreen(form.Handle()) == Repainted(form.Handle()), qPrintable(QString("after step %1").arg(i + 1)));
    }
}

QTEST_MAIN(ShapeTest)
#include "test_shape.moc"
