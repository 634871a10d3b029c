// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QScreen>
#include <cstring>

#include "U_Tarnwick2.h"
#include "game_support.h"

namespace {
// The checks read x from 486 to 582, strictly between LineFrom and LineTo, so what the two end
// columns show is not tested.
constexpr int LineY = 423;             // Shape9.Top 414 + 19 div 2
constexpr int LineFrom = 485, LineTo = 583;

// What the window last put on the screen, without painting it again.
QImage OnScreen(TForm1* f)
{
    // grabWindow reads the pixels already on the screen, while QWidget::grab would call the paint
    // code again and hide a missed update. Format_RGB32 gives each pixel 32 bits with alpha 0xFF,
    // so pictures from both ways can be compared value by value.
    QWidget* w = f->Handle();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The mask drops the alpha byte: black reads as 0xFF000000 in Format_RGB32, not as 0.
bool IsBlack(const QImage& I, int X, int Y) { return (I.pixel(X, Y) & 0xFFFFFF) == 0; }

// Pixels that differ between two pictures of the window, outside the given box.
int ChangesOutside(const QImage& A, const QImage& B, const QRect& Box)
{
    // Both pictures must have the same size, since the loops take their bounds from A alone.
    int n = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y) && !Box.contains(x, y))
                ++n;
    return n;
}

struct OvalProbe { int X, Y; };

// The box around the pixels in which two pictures differ; empty when they are the same.
QRect Differences(const QImage& A, const QImage& B)
{
    // Equal rows are skipped with one memcmp, which needs both pictures to be 32-bit and of the
    // same size. The result is a bounding box, so equal pixels can lie inside it: differences at
    // (3,5) and (7,6) give x 3, y 5, width 5, height 2. Without a difference the box stays a
    // default QRect, which callers compare with QRect().
    QRect box;
    for (int y = 0; y < A.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(A.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(B.constScanLine(y));
        if (std::memcmp(a, b, size_t(A.width()) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < A.width(); ++x)
            if (a[x] != b[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The scripted races: the sliders each pass sets, from pass 1; the race stops after the last.
enum class Script { Circling, EdgeBounces, ReversingOverTheEndLine, ExpertWeaving };
}

// QTest::addColumn and QFETCH carry Script as a meta-type. The macro specialises a Qt template, so
// it stands at file scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Script)

class PaintingTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    // The window's background colour as a Format_RGB32 pixel has it, with alpha 0xFF; the "gone"
    // checks compare against it directly.
    QRgb face = 0;

    // Right and Bottom lie one past the last pixel, hence the -1: with Right at 301 the right
    // probe is at x 300. Top is the first row itself and needs no correction.
    std::vector<OvalProbe> ovalProbes() const
    {
        const TRect& r = f->TrackRect;
        const int midX = (r.Left + r.Right) / 2, midY = (r.Top + r.Bottom) / 2;
        return {{midX, r.Top}, {midX, r.Bottom - 1}, {r.Right - 1, midY}};     // top, bottom and right gates
    }
    bool ovalShown(const QImage& I) const
    {
        for (const OvalProbe& p : ovalProbes())
            if (!IsBlack(I, p.X, p.Y))
                return false;
        return true;
    }
    // Not the opposite of ovalShown: a half-erased oval, or one in another colour, fails both.
    // Tests therefore ask for the state they expect instead of negating the other.
    bool ovalGone(const QImage& I) const
    {
        for (const OvalProbe& p : ovalProbes())
            if (I.pixel(p.X, p.Y) != face)
                return false;
        return true;
    }
    bool lineShown(const QImage& I) const
    {
        for (int x = LineFrom + 1; x < LineTo; ++x)
            if (!IsBlack(I, x, LineY))
                return false;
        return true;
    }
    // Looks at five rows, 421 to 425, where lineShown reads just row 423. The line is three pixels
    // thick, so a remnant in the rows beside its middle is caught too.
    bool lineGone(const QImage& I) const
    {
        for (int x = LineFrom + 1; x < LineTo; ++x)
            for (int y = LineY - 2; y <= LineY + 2; ++y)
                if (I.pixel(x, y) != face)
                    return false;
        return true;
    }

private slots:
    void init()
    {
        // Starts from a clock without a sleep hook, whatever the test before it left there, so
        // opening the window runs no old callback.
        fakes.Clock.OnSleep = nullptr;
        QVERIFY(OpenShownGame(f));
        face = ToQColor(f->Color()).rgb() | 0xFF000000;
    }
    void cleanup() { CloseGame(fakes, f); }

    void ordinaryPaintDrawsOnlyTheEndLine();
    void eraseModePaintsTheLineInTheWindowColour();
    void flashBlinksThreeTimesWithoutServingMessages();
    void everyPassShowsWhatAFullRepaintShows_data();
    void everyPassShowsWhatAFullRepaintShows();
    void clockRepaintsOnlyItsChangedDigits();
};

// Pins down the line's exact thickness: three black pixels among rows 421 to 425 in each column,
// with background in rows 420 and 426. The second half paints again in erase mode and allows
// changes only in the box from (483,420) to (585,426).
void PaintingTest::ordinaryPaintDrawsOnlyTheEndLine()
{
    f->Repaint();
    const QImage shown = OnScreen(f);
    QVERIFY(lineShown(shown));
    for (int x = LineFrom + 1; x < LineTo; ++x) {
        int thickness = 0;
        for (int y = LineY - 2; y <= LineY + 2; ++y)
            thickness += IsBlack(shown, x, y);
        QCOMPARE(thickness, 3);
        QCOMPARE(shown.pixel(x, LineY - 3), face);
        QCOMPARE(shown.pixel(x, LineY + 3), face);
    }
    QVERIFY(ovalGone(shown));

    f->EraseMode = true;
    f->Repaint();
    const QImage erased = OnScreen(f);
    // Put back before the compare, because a failing QCOMPARE returns from the test at once.
    f->EraseMode = false;
    QCOMPARE(ChangesOutside(shown, erased, QRect(QPoint(LineFrom - 2, LineY - 3), QPoint(LineTo + 2, LineY + 3))), 0);
}

void PaintingTest::eraseModePaintsTheLineInTheWindowColour()
{
    f->EraseMode = true;
    f->Repaint();
    const QImage erased = OnScreen(f);
    QVERIFY(lineGone(erased));
    QVERIFY(ovalGone(erased));
    f->EraseMode = false;
    f->Repaint();
    QVERIFY(lineShown(OnScreen(f)));
}

void PaintingTest::flashBlinksThreeTimesWithoutServingMessages()
{
    // What one pause of the flash looked like: the screen, the two paint flags, and whether a
    // queued call had been served by then.
    struct Pause { QImage Shown; bool Flashing, EraseMode, ServedQueued; };
    std::vector<Pause> pauses;
    bool servedQueued = false;
    int paintsDuringFlash = 0;
    // The handler is copied first, so the counting wrapper can still call it and the window paints
    // as before.
    const TNotifyEvent paint = f->OnPaint;
    f->OnPaint = [&](TObject* s) {
        if (f->Flashing)
            ++paintsDuringFlash;
        paint(s);
    };
    RaceDriver driver(fakes.Clock, f);
    TDateTime flashEnded = 0;
    // The call queued in the first pause can run only when the event loop processes messages. Each
    // pause records whether it has run, so false in all of them shows that the flash served none.
    driver.OnFlash = [&](int n) {
        if (n == 1)
            QMetaObject::invokeMethod(qApp, [&] { servedQueued = true; }, Qt::QueuedConnection);
        pauses.push_back({OnScreen(f), f->Flashing, f->EraseMode, servedQueued});
        flashEnded = fakes.Clock.Time;
    };
    driver.OnPass = [&](int) {
        QVERIFY(servedQueued);      // the race served it in its set-up
        driver.Stop();
    };
    const TDateTime started = fakes.Clock.Time;
    driver.Run();

    QCOMPARE(pauses.size(), size_t(FlashPauses));
    QCOMPARE(paintsDuringFlash, FlashPauses);
    QCOMPARE(driver.FlashSleeps, std::vector<DWORD>(FlashPauses, 250));
    // TDateTime counts days, so the difference is multiplied by the 86,400,000 ms in a day. Six
    // pauses of 250 ms make 1500; qRound takes off the floating-point residue.
    QCOMPARE(qRound((flashEnded - started) * 86400000.0), 1500);     // the fake clock's time: only the pauses pass
    for (size_t i = 0; i < pauses.size(); ++i) {
        // Indices 0, 2 and 4 are the lit phases and 1, 3 and 5 the erased ones, which makes three
        // blinks.
        const bool on = i % 2 == 0;
        QVERIFY(pauses[i].Flashing);
        QCOMPARE(pauses[i].EraseMode, !on);
        QVERIFY2(!pauses[i].ServedQueued, "the flash processes no messages");
        if (on) {
            QVERIFY(ovalShown(pauses[i].Shown));
            QVERIFY(lineShown(pauses[i].Shown));
        } else {
            QVERIFY(ovalGone(pauses[i].Shown));
            QVERIFY(lineGone(pauses[i].Shown));
        }
    }
    QVERIFY(!f->Flashing);
    QVERIFY(!f->EraseMode);
    QCoreApplication::processEvents();
    const QImage after = OnScreen(f);
    QVERIFY(lineShown(after));
    QVERIFY(ovalGone(after));
}

void PaintingTest::everyPassShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("passes");
    QTest::newRow("circling at full speed, captions changing") << Script::Circling << 260;
    QTest::newRow("backing off the top edge") << Script::EdgeBounces << 200;
    QTest::newRow("reversing over the End line, penalty shown") << Script::ReversingOverTheEndLine << 80;
    QTest::newRow("expert bug weaving slowly") << Script::ExpertWeaving << 160;
}

// Each pass repaints only what changed; the window must still show what painting all of it shows.
void PaintingTest::everyPassShowsWhatAFullRepaintShows()
{
    QFETCH(Script, script);
    QFETCH(int, passes);
    // The size is chosen before the race starts, and the click handler is called by hand after the
    // index is set.
    if (script == Script::ExpertWeaving) {
        f->BugSizeGrp->SetItemIndex(2);
        f->BugSizeGrpClick(f->BugSizeGrp);
    }
    // A QVERIFY inside the hook would return from the lambda alone and let the race go on. The
    // first fault is kept here instead, stops the race, and is reported after Run.
    QString fault;
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int pass) {
        QWidget* w = f->Handle();
        // The comparison comes before this pass's sliders are set, so it judges what the pass
        // before left on the screen; hence pass - 1 in the message.
        const QRect wrong = Differences(OnScreen(f), w->grab().toImage().convertToFormat(QImage::Format_RGB32));
        if (!wrong.isEmpty() && fault.isEmpty())
            fault = QString("after pass %1 the window differs in %2,%3 %4x%5")
                        .arg(pass - 1).arg(wrong.x()).arg(wrong.y()).arg(wrong.width()).arg(wrong.height());
        // Stops one pass late on purpose of the comparison above: with 260 passes the race ends in
        // pass 261, after the result of pass 260 was checked.
        if (pass > passes || !fault.isEmpty()) {
            driver.Stop();
            return;
        }
        // Ticks the race clock by hand, so its caption changes during the race: at passes 50, 100,
        // 150, 200 and 250 of a 260-pass script.
        if (pass % 50 == 0)
            f->RaceClock->TimerTick(nullptr);
        switch (script) {
        case Script::Circling:
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(pass < 60 ? 0 : 45);
            break;
        case Script::EdgeBounces:
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(pass % 40 < 10 ? -30 : 5);
            // Adds 30 ms to the 10 ms of a pass, so at 100 pixels per second the bug moves about 4
            // pixels at a time instead of 1 and leaves wider strips to repaint.
            fakes.Clock.Advance(0.03);
            break;
        case Script::ReversingOverTheEndLine:
            f->VBar->SetPosition(-30);
            f->AngleBar->SetPosition(0);
            break;
        case Script::ExpertWeaving:
            // The speed runs through 20 to 26 and the angle changes sign every 15 passes, so step
            // length and direction both keep changing.
            f->VBar->SetPosition(20 + pass % 7);
            f->AngleBar->SetPosition(pass % 30 < 15 ? 60 : -60);
            break;
        }
    };
    driver.Run();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Shows that the script did cross the End line, so the penalty text was part of the pictures
    // compared.
    if (script == Script::ReversingOverTheEndLine)
        QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    QCoreApplication::processEvents();
    QCOMPARE(Differences(OnScreen(f), f->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32)), QRect());
}

// Each second repaints the digits that changed, not the panel; the panel must still show what painting all of it
// shows, through an hour and more of ticks, a penalty's jump and a new race's zero.
void PaintingTest::clockRepaintsOnlyItsChangedDigits()
{
    TCountDown* clock = f->RaceClock;
    QWidget* panel = clock->Handle();
    // The panel's rectangle in window coordinates, because the screen grab below is taken from the
    // window.
    const QRect onWindow(panel->mapTo(f->Handle(), QPoint(0, 0)), panel->size());
    auto shown = [&] {
        return f->Handle()->screen()->grabWindow(f->Handle()->winId(), onWindow.x(), onWindow.y(), onWindow.width(),
                                                 onWindow.height()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    int partial = 0;
    QRegion lastUpdate;
    // Counts paint events whose region does not cover the whole panel. Full paints, such as those
    // grab() asks for, add nothing. Returning false lets the panel still receive the event.
    struct Watch : QObject {
        QRegion* Last;
        int* Partial;
        QRect Whole;
        bool eventFilter(QObject*, QEvent* E) override
        {
            if (E->type() == QEvent::Paint) {
                *Last = static_cast<QPaintEvent*>(E)->region();
                *Partial += !Last->boundingRect().contains(Whole);
            }
            return false;
        }
    } watch;
    watch.Last = &lastUpdate;
    watch.Partial = &partial;
    watch.Whole = panel->rect();
    panel->installEventFilter(&watch);
    clock->SetTimeHMS(0, 0, 0);
    clock->Start();
    for (int second = 1; second <= 3700; ++second) {
        fakes.Clock.Advance(1);
        // A day has 1440 minutes, so 10.0L / 1440 moves the clock on by ten minutes. Several
        // digits change at once here, and again at the return to zero in second 2000.
        if (second == 700)
            clock->setStarttime(TDateTime(clock->currenttime() + 10.0L / 1440));
        if (second == 2000)
            clock->SetTimeHMS(0, 0, 0);
        clock->TimerTick(nullptr);
        // Delivers the repaint the tick asked for; without it the screen would still show the
        // digits of the second before.
        QCoreApplication::processEvents();
        const QImage expected = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect wrong = Differences(shown(), expected);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QString("after \"%1\" the clock differs in %2,%3 %4x%5").arg(clock->Caption())
                                 .arg(wrong.x()).arg(wrong.y()).arg(wrong.width()).arg(wrong.height())));
    }
    panel->removeEventFilter(&watch);
    clock->Stop();
    // The pictures would also match if the panel were painted whole each time. More than 3000
    // partial paints in 3700 ticks rule that out and leave room for some full ones.
    QVERIFY2(partial > 3000, qPrintable(QString("only %1 ticks repainted part of the panel").arg(partial)));
}

QTEST_MAIN(PaintingTest)
#include "test_painting.moc"
