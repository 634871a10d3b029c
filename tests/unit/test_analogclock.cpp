// SPDX-License-Identifier: MIT
#include <QtTest>
#include "test_support.h"

Q_DECLARE_METATYPE(TPoint)

namespace {
// Adds ways to read the drawn face to TimerHost. Face() and Black() need analog mode, since face()
// is null without it; Children() counts the controls directly on the clock whose type is T or
// derived from it.
struct Host : TimerHost {
    using TimerHost::TimerHost;
    const QImage& Face() const { return clock->face()->Bitmap()->Image(); }
    bool Black(int X, int Y) const { return (Face().pixel(X, Y) & 0xFFFFFF) == 0; }
    template <class T> int Children() const
    {
        int n = 0;
        for (TControl* c : clock->Controls())
            n += dynamic_cast<T*>(c) != nullptr;
        return n;
    }
};
}

class TestAnalogClock : public QObject {
    Q_OBJECT
private slots:
    void buildShapesTheControl_data();
    void buildShapesTheControl();
    void faceGeometry();
    void hands_data();
    void hands();
    void hoursAreDrawnModuloTwelve();
    void redrawErasesTheOldHands();
    void expiredCountDownShowsZero();
    void hourHandLengthSetOnlyInAnalogMode();
    void fontCappedAndSharedWithTheStrip();
    void rebuildAndRemove();
};

// The rows turn on the font's pixel height of 8. If the control is taller than wide by more than
// that, the rest below the square face becomes the strip; otherwise the width is set to the
// height. So 100 x 108 becomes 108 x 108, while 100 x 109 keeps its width and gets a strip of 9.
void TestAnalogClock::buildShapesTheControl_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("finalWidth");
    QTest::addColumn<int>("strip");     // 0: none
    QTest::addColumn<QSize>("face");

    QTest::newRow("tall: strip below") << 100 << 150 << 100 << 50 << QSize(100, 100);
    QTest::newRow("wide: made square") << 228 << 50 << 50 << 0 << QSize(50, 50);
    QTest::newRow("difference equals the font height") << 100 << 108 << 108 << 0 << QSize(108, 108);
    QTest::newRow("one pixel more") << 100 << 109 << 100 << 9 << QSize(100, 100);
    QTest::newRow("square") << 100 << 100 << 100 << 0 << QSize(100, 100);
}

void TestAnalogClock::buildShapesTheControl()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, finalWidth);
    QFETCH(int, strip);
    QFETCH(QSize, face);

    Host h(width, height);
    h.clock->setAnalogClock(true);
    QVERIFY(h.clock->analogClock());
    QCOMPARE(h.clock->Font()->PixelHeight(), 8);
    QVERIFY(h.clock->Font()->Style() & fsBold);
    QCOMPARE(h.clock->Width(), finalWidth);
    QCOMPARE(h.clock->Height(), height);
    QVERIFY(h.clock->face());
    QCOMPARE(h.clock->face()->Parent(), h.clock);
    QCOMPARE(h.clock->face()->BoundsRect(), (TRect{0, 0, face.width(), face.height()}));
    QCOMPARE(h.Face().size(), face);
    if (strip) {
        TPanel* p = h.clock->digitPanel();
        QVERIFY(p);
        QCOMPARE(p->Parent(), h.clock);
        QCOMPARE(p->BoundsRect(), (TRect{0, height - strip, finalWidth, height}));
        QCOMPARE(p->Align(), alBottom);
        QCOMPARE(p->Color(), TColor(0x00C0FF));
        QCOMPARE(p->Caption(), QString());
        QCOMPARE(p->BevelOuter(), bvRaised);
    } else {
        QVERIFY(!h.clock->digitPanel());
    }
    // Until a time is set the three hands end at the centre, and building the face neither starts
    // the clock nor sounds a click.
    QCOMPARE(h.clock->secondEnd(), h.clock->center());
    QCOMPARE(h.clock->minuteEnd(), h.clock->center());
    QCOMPARE(h.clock->hourEnd(), h.clock->center());
    QCOMPARE(h.clock->hourLen(), 0);
    QVERIFY(!h.clock->running());
    QCOMPARE(h.fakes.Sound.Clicks, 0);
}

void TestAnalogClock::faceGeometry()
{
    Host h(100, 100);
    h.clock->setAnalogClock(true);
    QCOMPARE(h.clock->center(), (TPoint{50, 50}));
    QCOMPARE(h.clock->secondLen(), 37);
    QCOMPARE(h.clock->minuteLen(), 33);

    // The face: its outline touches the bitmap's edges, its inside is white.
    QVERIFY(h.Black(50, 0));
    QVERIFY(h.Black(0, 50));
    QVERIFY(h.Black(99, 50));
    QVERIFY(h.Black(50, 99));
    QVERIFY(!h.Black(1, 1));
    QVERIFY(!h.Black(50, 50));

    // The i = 1 mark at radius 45: a ring inscribed in (85, 69)-(91, 75), right and bottom excluded.
    const QRect box(85, 69, 6, 6);
    // Mark i lies i * 30 degrees clockwise from three o'clock: 50 + 45 * cos 30 = 88.97 and 50 +
    // 45 * sin 30 = 72.5 are cut to 88 and 72, and 3 to each side gives the box. This loop looks
    // at the one-pixel border around it.
    for (int x = box.left() - 1; x <= box.right() + 1; ++x)
        for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
            if (!box.contains(x, y))
                QVERIFY2(!h.Black(x, y), qPrintable(QString("black outside the mark at %1,%2").arg(x).arg(y)));
    // A ring 6 pixels wide has no single middle pixel, so either of the two middle ones may be
    // black.
    QVERIFY(h.Black(87, 69) || h.Black(88, 69));
    QVERIFY(h.Black(87, 74) || h.Black(88, 74));
    QVERIFY(h.Black(85, 71) || h.Black(85, 72));
    QVERIFY(h.Black(90, 71) || h.Black(90, 72));
    // One inner pixel at least must not be black, or the mark would be a filled disc.
    QVERIFY(!h.Black(87, 71) || !h.Black(88, 72));
    // The i = 12 mark lies at three o'clock, the i = 9 mark at twelve.
    QVERIFY(h.Black(92, 50) || h.Black(92, 49));
    QVERIFY(h.Black(50, 2) || h.Black(49, 2));
}

// Ends are measured from the centre 50, 50 and cut to whole pixels: at 5 s the second hand stands
// at 30 degrees, so 50 + 37 * 0.5 = 68.5 gives 68 and 50 - 37 * 0.866 = 17.96 gives 17.
void TestAnalogClock::hands_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // With 0 hours the hour hand has length 0, so its expected end is the centre.
    QTest::addColumn<int>("hourLen");
    QTest::addColumn<TPoint>("second");
    QTest::addColumn<TPoint>("minute");
    QTest::addColumn<TPoint>("hour");

    QTest::newRow("00:00:05") << 0 << 0 << 5 << 0 << TPoint{68, 17} << TPoint{50, 17} << TPoint{50, 50};
    // The hands move on between full values. With 15 s the minute hand stands at 30.25 minutes, or
    // 181.5 degrees, which gives 49, 82; the hour hand stands near 45.1 degrees and, 20 long, ends
    // at 64, 35.
    QTest::newRow("01:30:15") << 1 << 30 << 15 << 20 << TPoint{87, 50} << TPoint{49, 82} << TPoint{64, 35};
    QTest::newRow("03:00:00") << 3 << 0 << 0 << 20 << TPoint{50, 13} << TPoint{50, 17} << TPoint{70, 50};
    QTest::newRow("00:45:30") << 0 << 45 << 30 << 0 << TPoint{50, 87} << TPoint{17, 48} << TPoint{50, 50};
}

void TestAnalogClock::hands()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, hourLen);
    QFETCH(TPoint, second);
    QFETCH(TPoint, minute);
    QFETCH(TPoint, hour);

    Host h(100, 100);
    h.clock->setAnalogClock(true);
    h.clock->SetTimeHMS(hours, minutes, seconds);
    QCOMPARE(h.clock->hourLen(), hourLen);
    QCOMPARE(h.clock->secondEnd(), second);
    QCOMPARE(h.clock->minuteEnd(), minute);
    QCOMPARE(h.clock->hourEnd(), hour);
    QVERIFY(h.Black(second.X, second.Y));
    QVERIFY(h.Black(minute.X, minute.Y));
    QVERIFY(h.Black(hour.X, hour.Y));
    QCOMPARE(h.clock->Caption(), QString());     // the digits go to the strip only
    if (hourLen == 0) {
        // No hour hand: no thick dot at the centre either.
        for (const QPoint p : {QPoint(49, 51), QPoint(51, 51), QPoint(49, 49)})
            if (p != QPoint(second.X, second.Y) && p != QPoint(minute.X, minute.Y))
                QVERIFY2(!h.Black(p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
}

// Hours 1 and 13 both stand at 30 degrees: 50 + 20 * 0.5 = 60, and 50 - 20 * 0.866 = 32.68 is cut
// to 32. The whole pictures are compared, not just the ends.
void TestAnalogClock::hoursAreDrawnModuloTwelve()
{
    Host one(100, 100), thirteen(100, 100);
    one.clock->setAnalogClock(true);
    thirteen.clock->setAnalogClock(true);
    one.clock->SetTimeHMS(1, 0, 0);
    thirteen.clock->SetTimeHMS(13, 0, 0);
    QCOMPARE(thirteen.clock->hourEnd(), one.clock->hourEnd());
    QCOMPARE(thirteen.clock->hourEnd(), (TPoint{60, 32}));
    QVERIFY(thirteen.Face() == one.Face());
}

void TestAnalogClock::redrawErasesTheOldHands()
{
    Host h(100, 100), fresh(100, 100);
    h.clock->setAnalogClock(true);
    fresh.clock->setAnalogClock(true);
    h.clock->SetTimeHMS(1, 30, 15);
    h.clock->SetTimeHMS(3, 0, 0);
    fresh.clock->SetTimeHMS(3, 0, 0);
    // These three points were the ends of the hands at 01:30:15.
    QVERIFY(!h.Black(87, 50));
    QVERIFY(!h.Black(49, 82));
    QVERIFY(!h.Black(64, 35));
    // Erasing in white leaves the face as if only the new hands had been drawn, except where
    // an old hand crossed a mark or the outline.
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            differing += h.Face().pixel(x, y) != fresh.Face().pixel(x, y);
    QVERIFY2(differing < 12, qPrintable(QString::number(differing)));
}

void TestAnalogClock::expiredCountDownShowsZero()
{
    Host h(100, 150);
    h.clock->setAnalogClock(true);
    h.clock->SetTimeHMS(0, 0, 1);
    QCOMPARE(h.clock->digitPanel()->Caption(), QString("00:01"));
    h.clock->Start();
    h.TickAt(1.3);
    // One second was set and 1.3 have passed, so the time left is -0.3 s. Hands and digits must
    // show zero instead of this negative value, and the clock stops and reports its end once.
    QVERIFY(qAbs(h.clock->currenttime() / Second + 0.3) < 1e-4);
    QCOMPARE(h.clock->secondEnd(), (TPoint{50, 13}));
    QCOMPARE(h.clock->minuteEnd(), (TPoint{50, 17}));
    QCOMPARE(h.clock->hourEnd(), (TPoint{50, 50}));
    QCOMPARE(h.clock->digitPanel()->Caption(), QString("00:00"));
    QVERIFY(!h.clock->running());
    QCOMPARE(h.expired.size(), std::size_t(1));
}

void TestAnalogClock::hourHandLengthSetOnlyInAnalogMode()
{
    Host h(100, 100);
    h.clock->SetTimeHMS(1, 0, 0);
    QCOMPARE(h.clock->Caption(), QString("01:00:00"));
    h.clock->setAnalogClock(true);
    // The length of the hour hand is worked out in SetTimeHMS(), and only while analog mode is on.
    // The hour set before the switch therefore has no hand, and ticking does not bring one; it
    // takes a new SetTimeHMS().
    QCOMPARE(h.clock->hourLen(), 0);
    h.clock->setRunmode(Countup);
    h.clock->Start();
    h.TickAt(1.0);
    QCOMPARE(h.clock->hourEnd(), (TPoint{50, 50}));
    QCOMPARE(h.clock->Caption(), QString("01:00:00"));     // stale: analog mode leaves the caption alone

    h.clock->SetTimeHMS(1, 0, 0);
    QCOMPARE(h.clock->hourLen(), 20);
    QCOMPARE(h.clock->hourEnd(), (TPoint{60, 32}));
    // Going back to 0 hours must take the hand away again.
    h.clock->SetTimeHMS(0, 10, 0);
    QCOMPARE(h.clock->hourLen(), 0);
    QCOMPARE(h.clock->hourEnd(), (TPoint{50, 50}));
}

void TestAnalogClock::fontCappedAndSharedWithTheStrip()
{
    Host h(200, 260);
    h.clock->setAnalogClock(true);
    QCOMPARE(h.clock->digitPanel()->Height(), 60);
    h.clock->SetTimeHMS(0, 2, 30);
    // The size stops at 12 although the strip is 60 pixels high, and the strip's font has the same
    // size as the clock's own.
    QCOMPARE(h.clock->Font()->Size(), 12);
    QCOMPARE(h.clock->digitPanel()->Font()->Size(), 12);
    QVERIFY(h.clock->digitPanel()->Font()->Style() & fsBold);
    QCOMPARE(h.clock->digitPanel()->Caption(), QString("02:30"));
    QCOMPARE(h.clock->timeFormat(), QString("nn:ss"));

    Host small(40, 60);
    small.clock->setAnalogClock(true);
    small.clock->SetTimeHMS(1, 0, 0);
    // On a clock 40 pixels wide the longer text with hours brings the size below the cap.
    QVERIFY(small.clock->Font()->Size() < 12);
    QCOMPARE(small.clock->digitPanel()->Caption(), QString("01:00:00"));
}

void TestAnalogClock::rebuildAndRemove()
{
    Host tall(100, 150), wide(228, 50);
    tall.clock->setAnalogClock(true);
    // The second call must replace the face and the strip, not add to them, which the counts below
    // would show.
    tall.clock->setAnalogClock(true);
    QCOMPARE(tall.Children<TImage>(), 1);
    QCOMPARE(tall.Children<TPanel>(), 1);
    QCOMPARE(tall.clock->Components().size(), std::size_t(3));     // ticker, strip, face
    QCOMPARE(tall.Face().size(), QSize(100, 100));
    QCOMPARE(tall.clock->digitPanel()->Height(), 50);

    wide.clock->setAnalogClock(true);
    // The first call made the control 50 x 50, so the second starts from a square and must leave
    // it so.
    wide.clock->setAnalogClock(true);
    QCOMPARE(wide.Children<TImage>(), 1);
    QCOMPARE(wide.Children<TPanel>(), 0);
    QCOMPARE(wide.clock->Width(), 50);

    // The face keeps its bitmap when the control is resized later.
    wide.clock->SetBounds(5, 5, 80, 80);
    QCOMPARE(wide.Face().size(), QSize(50, 50));

    // Both pointers are taken now because face() and digitPanel() are null after the switch. A
    // QPointer turns null when its widget is destroyed, which shows that the widgets are gone and
    // not just hidden.
    QPointer<QWidget> faceWidget = tall.clock->face()->Handle();
    QPointer<QWidget> stripWidget = tall.clock->digitPanel()->Handle();
    tall.clock->setAnalogClock(false);
    QVERIFY(!tall.clock->analogClock());
    QVERIFY(!tall.clock->face());
    QVERIFY(!tall.clock->digitPanel());
    QVERIFY(faceWidget.isNull());
    QVERIFY(stripWidget.isNull());
    QCOMPARE(tall.Children<TImage>() + tall.Children<TPanel>(), 0);
    QCOMPARE(tall.clock->Components().size(), std::size_t(1));
    QCOMPARE(tall.clock->Font()->Size(), 6);
    // Back in digital mode a new time must reach the caption again.
    tall.clock->SetTimeHMS(0, 0, 7);
    QCOMPARE(tall.clock->Caption(), QString("00:07"));

    faceWidget = wide.clock->face()->Handle();
    // Deleting the clock while it is in analog mode must take the face's widget with it.
    delete wide.clock;
    QVERIFY(faceWidget.isNull());
}

QTEST_MAIN(TestAnalogClock)
#include "test_analogclock.moc"
