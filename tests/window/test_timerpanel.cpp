// SPDX-License-Identifier: MIT
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include "U_Tarnwick2.h"
#include "UCountDownTimer.h"
#include "application.h"
#include "game_support.h"
#include "form.h"
#include "os.h"
#include "sound.h"
#include "sysutils.h"

namespace {
using Host = TimerHost;

// Builds the value from the highest byte down, so the byte at At ends up lowest: 5D 00 00 00 gives
// 93. The caller must keep At + Bytes within the array.
int ReadLe(const QByteArray& b, int At, int Bytes)
{
    int v = 0;
    // The quint8 cast keeps a byte of 128 or more from being sign-extended and smearing ones over
    // the higher bytes.
    for (int i = Bytes - 1; i >= 0; --i)
        v = v << 8 | quint8(b[At + i]);
    return v;
}

// The panel's fitting rule tried size by size: from 6 up in steps of 2 while the text fits, then one step back.
int StepwiseFit(const TFont& Font, const QString& Text, int Width, int Height)
{
    // Measures on a canvas of its own with a copy of the font, so the caller's font stays as it
    // was.
    TCanvas measure;
    measure.Font.Assign(Font);
    measure.Font.SetSize(6);
    // Bold has to be set before measuring, because it changes the text width and the panel shows
    // its time in bold.
    measure.Font.SetStyle(fsBold);
    // Both comparisons are strict: text exactly as wide or as high as the panel counts as not
    // fitting. The bound of 100 ends the loop on panels of any size.
    while (measure.TextWidth(Text) < Width && measure.TextHeight(Text) < Height && measure.Font.Size() < 100)
        measure.Font.SetSize(measure.Font.Size() + 2);
    // The loop stops one step too far, either at the first size that fails or at 100. The result
    // is therefore even and lies between 4 (size 6 already fails) and 98.
    return measure.Font.Size() - 2;
}
}

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// _data, calling it once per row. Most tests build a fresh Host, set its clock to a chosen number
// of seconds after origin and compare caption, state and click count, so no count carries over
// from one test to the next.
class TestTimerPanel : public QObject {
    Q_OBJECT
private slots:
    void createOnPanelTakesThePlaceholdersPlace();
    void freshPanelStartsFromZeroWithOneClick();
    void ticks_data();
    void ticks();
    void realTickerLandsOnWholeSeconds();
    void expiryCallsOnExpiresOnceAfterTheFinalDisplay();
    void stopAndStartRestart();
    void pauseShiftsTheTicks_data();
    void pauseShiftsTheTicks();
    void pausesAddUpAndStopEndsOne();
    void formats_data();
    void formats();
    void countUpPastTheHourKeepsTheMinuteFormat();
    void writingStarttimeKeepsTheTimeOfDay();
    void timeOutOfRangeChangesNothing_data();
    void timeOutOfRangeChangesNothing();
    void fitFontBounds_data();
    void fitFontBounds();
    void fitFontAsTheStepwiseRule_data();
    void fitFontAsTheStepwiseRule();
    void resourceFoundRegardlessOfCase_data();
    void resourceFoundRegardlessOfCase();
    void missingResourceRaisesTheSystemText_data();
    void missingResourceRaisesTheSystemText();
    void resourceStepsRejectAnInvalidHandle_data();
    void resourceStepsRejectAnInvalidHandle();
    void createOnPanelWithoutTheSoundFailsCleanly();
    void playingWithoutASoundDeviceFailsQuietly();
    void clickPlaysOnANullDevice();
    void gameStartupClicksOnce();
};

void TestTimerPanel::createOnPanelTakesThePlaceholdersPlace()
{
    ScopedFakes fakes;
    TForm form(nullptr);
    auto* placeholder = new TPanel(&form);
    placeholder->SetParent(&form);
    placeholder->SetBounds(7, 9, 120, 40);
    placeholder->SetCaption("Panel1");
    // The colour and the brush colour get different values, so the checks below can tell whether
    // each was carried over by itself.
    placeholder->SetColor(0x123456);
    placeholder->Brush()->Color = 0x654321;
    placeholder->SetBorderStyle(bsSingle);
    placeholder->SetBorderWidth(3);
    placeholder->SetBevelOuter(bvLowered);
    placeholder->SetBevelInner(bvRaised);
    placeholder->Font()->SetSize(20);
    placeholder->SetVisible(false);

    TCountDown* c = TCountDown::CreateOnPanel(placeholder);
    QCOMPARE(c->Owner(), &form);
    QCOMPARE(c->Parent(), &form);
    // The rectangle holds edges, not sizes: 7 + 120 = 127 and 9 + 40 = 49.
    QCOMPARE(c->BoundsRect(), (TRect{7, 9, 127, 49}));
    QCOMPARE(c->Color(), TColor(0x123456));
    QCOMPARE(c->Brush()->Color, TColor(0x654321));
    QCOMPARE(c->BorderStyle(), bsSingle);
    QCOMPARE(c->BorderWidth(), 3);
    QCOMPARE(c->BevelOuter(), bvLowered);
    QCOMPARE(c->BevelInner(), bvRaised);
    // Visibility and font size are not taken over: the placeholder is hidden and has size 20, yet
    // the new panel is visible and has another size.
    QVERIFY(c->Visible());
    QVERIFY(c->Font()->Size() != 20);
    QVERIFY(!c->onexpires);
    // Deleted before the remaining checks, which then show that the new panel lives on without its
    // placeholder.
    delete placeholder;

    QVERIFY(!c->running());
    QCOMPARE(c->runmode(), CountDown);
    QVERIFY(!c->Nosound());
    QVERIFY(!c->analogClock());
    // A new panel holds one second as its start time, not zero; it becomes 0 only when Start runs
    // without a time having been set.
    QCOMPARE(c->starttime(), Second);
    QCOMPARE(c->currenttime(), Second);
    QCOMPARE(c->Caption(), QString());
    QCOMPARE(fakes.Sound.Clicks, 0);
}

void TestTimerPanel::freshPanelStartsFromZeroWithOneClick()
{
    Host h;
    h.clock->setRunmode(Countup);
    h.clock->Start();
    QCOMPARE(h.clock->Caption(), QString("00:00"));
    QCOMPARE(h.clock->timeFormat(), QString("nn:ss"));
    // The click comes from the display of 00:00 that Start makes when no time was set.
    QCOMPARE(h.Clicks(), 1);
    QVERIFY(h.clock->running());
    QCOMPARE(h.clock->starttime(), 0.0);
    // A count-up shows one second more than has elapsed: 0 + 1.0 + 1 gives 00:02.
    h.TickAt(1.0);
    QCOMPARE(h.clock->Caption(), QString("00:02"));
    QCOMPARE(h.Clicks(), 2);

    // Muting stops only the click: the caption moves on while the click count stays at 2.
    h.clock->setNosound(true);
    h.TickAt(2.0);
    QCOMPARE(h.clock->Caption(), QString("00:03"));
    QCOMPARE(h.Clicks(), 2);
}

void TestTimerPanel::ticks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("startSeconds");     // -1: no time set before Start
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("current");       // seconds
    QTest::addColumn<bool>("runsOut");

    // The display cuts off the fraction: 0.990 + 1 = 1.990 s shows as 00:01, and only from 1.000 s
    // on does it read 00:02.
    QTest::newRow("count-up 0.990 s") << int(Countup) << 0 << 0.990 << "00:01" << 1.990 << false;
    QTest::newRow("count-up 1.000 s") << int(Countup) << 0 << 1.000 << "00:02" << 2.000 << false;
    // A count-down also runs one second ahead: 10 - 1 - 1 = 8.
    QTest::newRow("count-down 1.000 s") << int(CountDown) << 10 << 1.000 << "00:08" << 8.000 << false;
    // 10 - 9 - 1 = 0, so the count runs out one second before the full ten have elapsed.
    QTest::newRow("count-down 9.000 s") << int(CountDown) << 10 << 9.000 << "00:00" << 0.000 << true;
    // With less than a second left the extra second is not taken off: 10 - 9.002 = 0.998. The
    // caption already reads 00:00, but the count goes on to another tick.
    QTest::newRow("count-down 9.002 s") << int(CountDown) << 10 << 9.002 << "00:00" << 0.998 << false;
    // 10 - 9.6 = 0.4 s left is close enough to the end to run out at this tick.
    QTest::newRow("count-down 9.600 s") << int(CountDown) << 10 << 9.600 << "00:00" << 0.400 << true;
    // Start begins from zero here, so one second later the time is -1 s. It is shown without its
    // sign, and the count runs out at its first tick.
    QTest::newRow("count-down without a time") << int(CountDown) << -1 << 1.000 << "00:01" << -1.000 << true;
}

void TestTimerPanel::ticks()
{
    QFETCH(int, mode);
    QFETCH(int, startSeconds);
    QFETCH(double, elapsed);
    QFETCH(QString, shown);
    QFETCH(double, current);
    QFETCH(bool, runsOut);

    Host h;
    h.clock->setRunmode(TrunMode(mode));
    // A start of -1 skips the call, which is different from setting 0: only a call to SetTimeHMS
    // marks a time as set.
    if (startSeconds >= 0)
        h.clock->SetTimeHMS(0, 0, startSeconds);
    h.clock->Start();
    h.TickAt(elapsed);
    QCOMPARE(h.clock->Caption(), shown);
    // Times are fractions of a day held in a double, so they are turned into seconds and compared
    // with a tolerance of a tenth of a millisecond.
    QVERIFY(qAbs(h.clock->currenttime() / Second - current) < 1e-4);
    QCOMPARE(h.clock->running(), !runsOut);
    QCOMPARE(h.expired.size(), std::size_t(runsOut ? 1 : 0));
}

void TestTimerPanel::pauseShiftsTheTicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("startSeconds");
    QTest::addColumn<double>("pauseAt");      // seconds after Start
    QTest::addColumn<double>("heldFor");
    QTest::addColumn<int>("firstWaitMs");     // after the resume: to the count's next whole second
    QTest::addColumn<QString>("shown");       // at the tick that ends that wait

    // 2.3 s counted leaves 0.7 s to the third whole second, and the tick there shows 3 + 1 = 4.
    QTest::newRow("count-up, within a second") << int(Countup) << 0 << 2.3 << 5.0 << 700 << "00:04";
    // Paused exactly on a whole second, the wait is a full second and not zero; the tick at 4 s
    // counted shows 00:05.
    QTest::newRow("count-up, on a whole second") << int(Countup) << 0 << 3.0 << 1.5 << 1000 << "00:05";
    QTest::newRow("count-up, just before a tick") << int(Countup) << 0 << 0.999 << 60.0 << 1 << "00:02";
    // The 4000 s held would push the display past an hour if they counted; only 0.25 + 0.75 = 1 s
    // does.
    QTest::newRow("count-up, past the hour held") << int(Countup) << 0 << 0.25 << 4000.0 << 750 << "00:02";
    // 2.5 s counted plus 0.5 s makes 3, and 10 - 3 - 1 = 6.
    QTest::newRow("count-down") << int(CountDown) << 10 << 2.5 << 100.0 << 500 << "00:06";
}

void TestTimerPanel::pauseShiftsTheTicks()
{
    QFETCH(int, mode);
    QFETCH(int, startSeconds);
    QFETCH(double, pauseAt);
    QFETCH(double, heldFor);
    QFETCH(int, firstWaitMs);
    QFETCH(QString, shown);

    Host h;
    h.clock->setRunmode(TrunMode(mode));
    h.clock->SetTimeHMS(0, 0, startSeconds);
    h.clock->Start();
    // Moves the fake clock without firing a tick, so Pause has to read the moment itself.
    h.fakes.Clock.Time = h.origin + pauseAt * Second;
    h.clock->Pause();
    QVERIFY(h.clock->paused());
    QVERIFY(!h.clock->running());     // no tick while held
    h.fakes.Clock.Time = h.origin + (pauseAt + heldFor) * Second;
    h.clock->Resume();
    QVERIFY(!h.clock->paused());
    QVERIFY(h.clock->running());
    QCOMPARE(int(h.clock->nextTickMs()), firstWaitMs);
    // TickAt takes seconds since Start with the hold included: 2.3 + 5.0 + 0.7 = 8.0 in the first
    // row, of which 3.0 are counted.
    h.TickAt(pauseAt + heldFor + firstWaitMs / 1000.0);
    QCOMPARE(h.clock->Caption(), shown);
    QCOMPARE(int(h.clock->nextTickMs()), 1000);     // and a whole second between the ticks again
}

// Follows two pauses in one count. The holds must be summed, and repeated Pause or Resume calls
// must leave that sum alone.
void TestTimerPanel::pausesAddUpAndStopEndsOne()
{
    Host h;
    h.clock->setRunmode(Countup);
    h.clock->SetTimeHMS(0, 0, 0);
    h.clock->Start();
    const auto at = [&](double Seconds) { h.fakes.Clock.Time = h.origin + Seconds * Second; };
    at(1.2);
    h.clock->Pause();
    at(3.2);
    h.clock->Resume();     // 2 s held
    h.clock->Resume();     // no pause to end: nothing changes
    at(4.0);
    // 4.0 s since Start less the 2 s held leaves 2.0 s counted.
    h.clock->Pause();      // counted 2.0 s
    h.clock->Pause();
    at(7.0);
    h.clock->Resume();     // 5 s held in all
    // The count stands on a whole second, so the next tick is a full second away.
    QCOMPARE(int(h.clock->nextTickMs()), 1000);
    // 8.0 - 5.0 held = 3.0 s counted, shown one ahead as 00:04.
    h.TickAt(8.0);
    QCOMPARE(h.clock->Caption(), QString("00:04"));

    h.clock->Pause();
    // Stop while paused ends the pause as well, so the Resume below finds nothing to continue.
    h.clock->Stop();
    QVERIFY(!h.clock->paused());
    h.clock->Resume();
    QVERIFY(!h.clock->running());     // a stopped count stays stopped
    h.clock->Pause();
    QVERIFY(!h.clock->paused());      // nor can one be paused
}

void TestTimerPanel::realTickerLandsOnWholeSeconds()
{
    constexpr int Ticks = 4;
    constexpr double Slack = 0.100;     // seconds a busy machine may wake the loop late; early is never right
    Host h;
    // The Host's fake clock moves only when a test sets it, while this test lets real time pass in
    // an event loop.
    CurrentServices().Clock = RealServices().Clock;
    h.clock->setRunmode(Countup);
    h.clock->SetTimeHMS(0, 0, 0);
    // The ticker is looked up among the components the clock owns, so that its handler can be
    // wrapped.
    TTimer* ticker = nullptr;
    for (TComponent* c : h.clock->Components())
        if (auto* t = dynamic_cast<TTimer*>(c))
            ticker = t;
    QVERIFY(ticker);

    QEventLoop loop;
    // Start's exact moment can't be read from outside, so it is bracketed. Earliness is measured
    // from before and lateness from after, so time spent inside Start can't make a correct tick
    // fail.
    TDateTime before = 0, after = 0;     // Start takes its moment between the two
    QList<double> early, late;           // seconds before and after the tick's whole second
    QStringList shown;
    // The panel's own handler is kept and called from the wrapper; without that call the caption
    // would not advance.
    const TNotifyEvent tick = ticker->OnTimer;
    ticker->OnTimer = [&](TObject* Sender) {
        const TDateTime now = Now();
        // The number of captions so far gives the whole second this tick belongs to: the first
        // tick is due at 1 s.
        const double k = shown.size() + 1;
        early << k - (now - before) / Second;
        late << (now - after) / Second - k;
        tick(Sender);
        shown << h.clock->Caption();
        if (shown.size() == Ticks)
            loop.quit();
    };
    // Ends the loop after 7 s even if ticks are missing, so the comparison of captions fails
    // instead of the test hanging.
    QTimer::singleShot((Ticks + 3) * 1000, &loop, &QEventLoop::quit);
    before = Now();
    h.clock->Start();
    after = Now();
    loop.exec();

    QCOMPARE(shown, (QStringList{"00:02", "00:03", "00:04", "00:05"}));
    for (int i = 0; i < Ticks; ++i) {
        QVERIFY2(early[i] <= 0, qPrintable(QString("tick %1 came %2 ms early").arg(i + 1).arg(early[i] * 1000)));
        QVERIFY2(late[i] < Slack, qPrintable(QString("tick %1 came %2 ms late").arg(i + 1).arg(late[i] * 1000)));
    }
}

// Pins down the order at expiry: the final 00:00 is displayed while the count still runs, then the
// count stops, and only then is onexpires called.
void TestTimerPanel::expiryCallsOnExpiresOnceAfterTheFinalDisplay()
{
    Host h;
    h.clock->SetTimeHMS(0, 0, 10);
    h.clock->Start();
    h.TickAt(9.002);
    QVERIFY(h.expired.empty());

    // Served inside the final display's message pumping.
    bool seenDuringDisplay = false, runningThen = false;
    // Starts at a value that none of the checks expect, so a call that did not run can't look like
    // a pass.
    std::size_t expiredThen = 99;
    QString captionThen;
    // If the queued call ran only after the tick had finished, it would find the count stopped and
    // one expiry recorded.
    QMetaObject::invokeMethod(qApp, [&] {
        seenDuringDisplay = true;
        runningThen = h.clock->running();
        expiredThen = h.expired.size();
        captionThen = h.clock->Caption();
    }, Qt::QueuedConnection);
    bool runningInHandler = true;
    QString captionInHandler;
    // The handler already in place records the sender in h.expired, so the replacement must pass
    // the call on to it.
    const TNotifyEvent fromPlaceholder = h.clock->onexpires;
    QVERIFY(fromPlaceholder);
    h.clock->onexpires = [&](TObject* Sender) {
        runningInHandler = h.clock->running();
        captionInHandler = h.clock->Caption();
        fromPlaceholder(Sender);
    };
    const int clicksBefore = h.Clicks();
    // At 9.002 s the count had 0.998 s left and went on; now 10 - 10 = 0 ends it.
    h.TickAt(10.0);

    QVERIFY(seenDuringDisplay);
    QVERIFY(runningThen);
    QCOMPARE(expiredThen, std::size_t(0));
    QCOMPARE(captionThen, QString("00:00"));
    QVERIFY(!runningInHandler);
    QCOMPARE(captionInHandler, QString("00:00"));
    QCOMPARE(h.expired, std::vector<TObject*>{h.clock});
    QCOMPARE(h.Clicks(), clicksBefore + 1);
    QVERIFY(!h.clock->running());

    // Expiry cleared the set time: the next Start begins again from 00:00.
    h.clock->Start();
    QCOMPARE(h.clock->starttime(), 0.0);
    QCOMPARE(h.expired.size(), std::size_t(1));
}

void TestTimerPanel::stopAndStartRestart()
{
    Host h;
    h.clock->setRunmode(Countup);
    h.clock->SetTimeHMS(0, 5, 0);
    h.clock->Start();
    h.TickAt(3.0);
    QCOMPARE(h.clock->Caption(), QString("05:04"));

    // TickAt counts from origin, so origin has to move to the present whenever Start is called
    // again.
    h.origin = h.fakes.Clock.Time;
    h.clock->Start();     // a second Start restarts from the start time
    // With a time set, Start leaves the old caption standing until the first tick.
    QCOMPARE(h.clock->Caption(), QString("05:04"));
    h.TickAt(1.0);
    // Counted from 5:00 again: 300 + 1 + 1 = 302 s.
    QCOMPARE(h.clock->Caption(), QString("05:02"));

    h.clock->Stop();
    QVERIFY(!h.clock->running());
    QCOMPARE(h.clock->Caption(), QString("05:02"));
    // Stop keeps the last time reached; what it clears is the mark that a time was set, so the
    // next Start begins from zero.
    QVERIFY(qAbs(h.clock->currenttime() / Second - 302.0) < 1e-4);
    h.origin = h.fakes.Clock.Time;
    h.clock->Start();     // no time set since Stop: from zero
    QCOMPARE(h.clock->Caption(), QString("00:00"));
    h.TickAt(1.0);
    QCOMPARE(h.clock->Caption(), QString("00:02"));
}

void TestTimerPanel::formats_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");

    QTest::newRow("no hours") << 0 << 59 << 59 << "nn:ss" << "59:59";
    QTest::newRow("zero") << 0 << 0 << 0 << "nn:ss" << "00:00";
    QTest::newRow("one hour") << 1 << 0 << 0 << "hh:nn:ss" << "01:00:00";
    QTest::newRow("last second of the day") << 23 << 59 << 59 << "hh:nn:ss" << "23:59:59";
}

// Checks that setting a time is enough to show it: the caption, the format and one click come from
// SetTimeHMS without a Start.
void TestTimerPanel::formats()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, format);
    QFETCH(QString, shown);

    Host h;
    h.clock->SetTimeHMS(hours, minutes, seconds);
    QCOMPARE(h.clock->timeFormat(), format);
    QCOMPARE(h.clock->Caption(), shown);
    // 23:59:59 gives (23 * 60 + 59) * 60 + 59 = 86399 seconds, turned into a fraction of a day by
    // Second.
    QCOMPARE(h.clock->starttime(), ((hours * 60 + minutes) * 60 + seconds) * Second);
    QCOMPARE(h.clock->currenttime(), h.clock->starttime());
    QVERIFY(!h.clock->running());
    QCOMPARE(h.Clicks(), 1);
}

void TestTimerPanel::countUpPastTheHourKeepsTheMinuteFormat()
{
    Host h;
    h.clock->setRunmode(Countup);
    h.clock->SetTimeHMS(0, 59, 59);
    h.clock->Start();
    // 59:59 plus the second ahead makes 1:00:00, which nn:ss shows as 00:00. The format is chosen
    // when the time is set, and ticks do not change it.
    h.TickAt(0.0);
    QCOMPARE(h.clock->Caption(), QString("00:00"));
    h.TickAt(1.0);
    QCOMPARE(h.clock->Caption(), QString("00:01"));
    h.TickAt(2.0);
    QCOMPARE(h.clock->Caption(), QString("00:02"));
    QCOMPARE(h.clock->timeFormat(), QString("nn:ss"));
}

void TestTimerPanel::writingStarttimeKeepsTheTimeOfDay()
{
    Host h;
    // One and a half days and a quarter second: the whole day and the part of a second are
    // dropped, leaving 0.5, which is noon.
    h.clock->setStarttime(1.5 + 0.250 * Second);
    QCOMPARE(h.clock->starttime(), 0.5);
    QCOMPARE(h.clock->Caption(), QString("12:00:00"));

    // A count-up running when the start time is rewritten keeps its start moment.
    h.clock->setRunmode(Countup);
    h.clock->SetTimeHMS(0, 0, 0);
    h.clock->Start();
    h.TickAt(5.0);
    // At 5 s the current time is 6 s; ten minutes (10 of the day's 1440) on top gives 10:06.
    h.clock->setStarttime(h.clock->currenttime() + 10.0 / 1440.0);
    QCOMPARE(h.clock->Caption(), QString("10:06"));
    // The new start time of 606 s plus the 6 s since the original Start plus one makes 613 s, or
    // 10:13.
    h.TickAt(6.0);
    QCOMPARE(h.clock->Caption(), QString("10:13"));

    // The sign goes along with the whole days, leaving 90 s.
    h.clock->setStarttime(-(2.0 + 90.0 * Second));
    QCOMPARE(h.clock->starttime(), 90.0 * Second);
}

void TestTimerPanel::timeOutOfRangeChangesNothing_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::newRow("24 hours") << 24 << 0 << 0;
    QTest::newRow("60 minutes") << 0 << 60 << 0;
    QTest::newRow("60 seconds") << 0 << 0 << 60;
}

// Uses the first value beyond each limit and checks that the rejected call leaves time, caption,
// format, font size and clicks as they were.
void TestTimerPanel::timeOutOfRangeChangesNothing()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    Host h;
    h.clock->SetTimeHMS(0, 0, 10);
    // With the mark cleared, the Start at the end can show whether the rejected call set it: it
    // would then begin from 10 s and not from zero.
    h.clock->Stop();     // clears the set time
    const int size = h.clock->Font()->Size();
    const int clicks = h.Clicks();
    try {
        h.clock->SetTimeHMS(hours, minutes, seconds);
        // QFAIL leaves the test function, so the checks below run only after the expected error
        // was raised.
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QString("Invalid argument to time encode"));
    }
    QCOMPARE(h.clock->starttime(), 10 * Second);
    QCOMPARE(h.clock->currenttime(), 10 * Second);
    QCOMPARE(h.clock->Caption(), QString("00:10"));
    QCOMPARE(h.clock->timeFormat(), QString("nn:ss"));
    QCOMPARE(h.clock->Font()->Size(), size);
    QCOMPARE(h.Clicks(), clicks);
    // Still no time set: Start begins from zero.
    h.clock->Start();
    QCOMPARE(h.clock->starttime(), 0.0);
}

void TestTimerPanel::fitFontBounds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("size");
    QTest::newRow("very large") << 4000 << 4000 << 0 << 98;
    QTest::newRow("very large, hours") << 4000 << 4000 << 1 << 98;
    // Not even size 6 fits, so the step back from it gives 4.
    QTest::newRow("tiny") << 6 << 6 << 0 << 4;
    QTest::newRow("too low for size 6") << 400 << 5 << 0 << 4;
}

void TestTimerPanel::fitFontBounds()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, hours);
    QFETCH(int, size);

    Host h(width, height);
    h.clock->SetTimeHMS(hours, 0, 0);
    QCOMPARE(h.clock->Font()->Size(), size);
    QVERIFY(h.clock->Font()->Style() & fsBold);
}

void TestTimerPanel::fitFontAsTheStepwiseRule_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("hours");
    QTest::newRow("the window's face") << "MS Sans Serif" << 0;
    QTest::newRow("the window's face, hours") << "MS Sans Serif" << 1;
    QTest::newRow("a rounder face") << "Comic Sans MS" << 0;
    QTest::newRow("an unknown face, hours") << "Aria;" << 1;
}

void TestTimerPanel::fitFontAsTheStepwiseRule()
{
    QFETCH(QString, face);
    QFETCH(int, hours);

    Host h;
    h.clock->Font()->SetName(face);
    // A copy, not a reference: each SetTimeHMS below changes the size of the panel's font.
    const TFont asked = *h.clock->Font();
    // Must equal the caption that SetTimeHMS(hours, 0, 0) gives, since the expected size is
    // measured on this text.
    const QString text = hours == 0 ? "00:00" : "00:00:00";
    int mismatches = 0;
    // Panels from too small for size 6 to past size 98, the window's 228 x 50 among them.
    for (int height = 6; height <= 170; height += 4) {
        for (int width = 7; width <= 1000; width += 17) {
            h.clock->SetBounds(10, 20, width, height);
            // Restores the font as asked for, so no panel size starts from the result of the one
            // before.
            h.clock->Font()->Assign(asked);
            h.clock->SetTimeHMS(hours, 0, 0);
            const int expected = StepwiseFit(asked, text, width, height);
            // The count goes up for each mismatch, but only the first five are printed, which
            // keeps a broad failure readable.
            if (h.clock->Font()->Size() != expected && ++mismatches <= 5)
                qWarning("%d x %d: size %d, the stepwise rule gives %d", width, height, h.clock->Font()->Size(), expected);
        }
    }
    QCOMPARE(mismatches, 0);
}

void TestTimerPanel::resourceFoundRegardlessOfCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("as the panel asks") << "ClickSound" << "wave";
    QTest::newRow("as stored") << "CLICKSOUND" << "WAVE";
    QTest::newRow("lower case") << "clicksound" << "Wave";
}

void TestTimerPanel::resourceFoundRegardlessOfCase()
{
    QFETCH(QString, name);
    QFETCH(QString, type);

    int size = 0;
    const void* data = GetResourceData(name, type, size);
    QVERIFY(data);
    // 46 bytes of header and 55 samples.
    QCOMPARE(size, 101);
    int again = 0;
    QCOMPARE(GetResourceData("ClickSound", "wave", again), data);     // used in place, never copied

    const QByteArray b(static_cast<const char*>(data), size);
    QCOMPARE(b.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out the first eight bytes: 101 - 8 = 93.
    QCOMPARE(ReadLe(b, 4, 4), 93);
    QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(b.mid(12, 4), QByteArray("fmt "));
    // An 18-byte format chunk from offset 20 puts the data chunk at 38 and the first sample at 46;
    // all offsets below rest on this.
    QCOMPARE(ReadLe(b, 16, 4), 18);
    QCOMPARE(ReadLe(b, 20, 2), 1);
    QCOMPARE(ReadLe(b, 22, 2), 1);
    QCOMPARE(ReadLe(b, 24, 4), 11025);
    // Bytes per second: 11025 samples of one channel with one byte each.
    QCOMPARE(ReadLe(b, 28, 4), 11025);
    QCOMPARE(ReadLe(b, 32, 2), 1);
    QCOMPARE(ReadLe(b, 34, 2), 8);
    QCOMPARE(ReadLe(b, 36, 2), 0);
    QCOMPARE(b.mid(38, 4), QByteArray("data"));
    QCOMPARE(ReadLe(b, 42, 4), 55);
    const auto samples = b.mid(46);
    QCOMPARE(samples.size(), 55);
    // 8-bit samples are unsigned. Compared as plain char where that is signed, a byte of 178 would
    // count as -78 and be taken for the lowest.
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(), [](char x, char y) { return quint8(x) < quint8(y); });
    QVERIFY(quint8(*low) >= 54 && quint8(*low) <= 74);
    QVERIFY(quint8(*high) >= 178 && quint8(*high) <= 198);

    const QString file = QStringLiteral(TARNWICK_SOURCE_DIR "/resources/ClickSound.wav");
    QFile wav(file);
    QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(file));
    // The compiled-in resource must match the file in the source tree byte for byte, so the two
    // can't drift apart unnoticed.
    QCOMPARE(b, wav.readAll());
}

void TestTimerPanel::missingResourceRaisesTheSystemText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("sizeAfter");
    QTest::newRow("name") << "NoSuchSound" << "wave" << "The specified resource name cannot be found in the image file." << -7;
    QTest::newRow("type") << "ClickSound" << "midi" << "The specified resource type cannot be found in the image file." << -7;
    // This resource is found, so its size of 0 is written before the error is raised; in the rows
    // above the lookup fails first and size keeps its old value.
    QTest::newRow("empty, no size") << "Empty" << "testdata" << "The data is invalid." << 0;     // the test's own
}

void TestTimerPanel::resourceStepsRejectAnInvalidHandle_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("size") << "size";
    QTest::newRow("load") << "load";
    QTest::newRow("lock") << "lock";
}

void TestTimerPanel::resourceStepsRejectAnInvalidHandle()
{
    QFETCH(QString, step);
    // Clears any error left by an earlier call, so the text checked at the end must come from the
    // step under test.
    SetLastError(0);
    bool failed = false;
    if (step == "size")
        failed = SizeofResource(HInstance, nullptr) == 0;
    else if (step == "load")
        failed = LoadResource(HInstance, nullptr) == nullptr;
    else
        failed = LockResource(nullptr) == nullptr;
    QVERIFY(failed);
    QCOMPARE(SysErrorMessage(GetLastError()), QString("The handle is invalid."));
}

void TestTimerPanel::missingResourceRaisesTheSystemText()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, message);
    QFETCH(int, sizeAfter);

    // A size no resource can have, which shows whether the call wrote to it.
    int size = -7;
    try {
        GetResourceData(name, type, size);
        QFAIL("no error raised");
    } catch (const Exception& e) {
        QCOMPARE(e.Message(), message);
    }
    QCOMPARE(size, sizeAfter);
}

void TestTimerPanel::createOnPanelWithoutTheSoundFailsCleanly()
{
    ScopedFakes fakes;
    TForm form(nullptr);
    auto* placeholder = new TPanel(&form);
    placeholder->SetParent(&form);
    // Counts taken with only the placeholder on the form; the failed creation must bring both back
    // to these values.
    const std::size_t components = form.Components().size(), controls = form.Controls().size();

    // Without the program's compiled-in resources the sound cannot be found.
    struct Unregistered {
        Unregistered() { Q_CLEANUP_RESOURCE(tarnwick); }
        // The destructor registers the resources again even when QFAIL returns early; otherwise
        // later tests would not find the sound.
        ~Unregistered() { Q_INIT_RESOURCE(tarnwick); }
    };
    {
        Unregistered gone;
        try {
            TCountDown::CreateOnPanel(placeholder);
            QFAIL("no error raised");
        } catch (const Exception& e) {
            // With nothing registered even the type is missing, so the error names the type and
            // not the name.
            QCOMPARE(e.Message(), QString("The specified resource type cannot be found in the image file."));
        }
    }
    QCOMPARE(form.Components().size(), components);
    QCOMPARE(form.Controls().size(), controls);
    // The one widget left is the placeholder's.
    QCOMPARE(form.Handle()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), qsizetype(1));

    int size = 0;
    QVERIFY(GetResourceData("ClickSound", "wave", size));
    delete placeholder;
}

void TestTimerPanel::playingWithoutASoundDeviceFailsQuietly()
{
    int size = 0;
    const void* click = GetResourceData("ClickSound", "wave", size);
    // The failures expected below hold only where no device can be opened.
    if (QFile::exists("/dev/snd"))
        QSKIP("this machine has a sound device");
    QVERIFY(!PlayWaveImage(click));
    QVERIFY(!PlayWaveImage(nullptr));
    // As long as the click image but without a RIFF header.
    const QByteArray notWave(101, 'x');
    QVERIFY(!PlayWaveImage(notWave.constData()));

    ScopedFakes fakes;
    // From here the fake takes the sound. It accepts an image passed with SND_MEMORY and counts
    // it; without the flag the call fails and is not counted.
    QVERIFY(PlaySoundA(click, nullptr, SND_MEMORY));
    QVERIFY(!PlaySoundA(click, nullptr, 0));
    QCOMPARE(fakes.Sound.Clicks, 1);
}

void TestTimerPanel::clickPlaysOnANullDevice()
{
    int size = 0;
    const void* click = GetResourceData("ClickSound", "wave", size);
    // Set only in the child process started below. The child plays the sound and returns here;
    // without this branch it would start a child of its own, and so on.
    if (qEnvironmentVariableIsSet("TARNWICK_NULL_PCM")) {
        QVERIFY(PlayWaveImage(click));
        return;
    }
    // ALSA reads its configuration once per process: a child with a home whose default device
    // swallows the samples plays the click image through the whole path.
    QTemporaryDir home;
    QFile rc(home.filePath(".asoundrc"));
    QVERIFY(rc.open(QIODevice::WriteOnly));
    rc.write("pcm.!default { type null }\n");
    // Closing writes out the buffered text, so the file is complete before the child reads it.
    rc.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("TARNWICK_NULL_PCM", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The argument limits the child to this one test.
    child.start(QCoreApplication::applicationFilePath(), {"clickPlaysOnANullDevice"});
    QVERIFY(child.waitForFinished(60000));
    // A Qt Test program exits with the number of failed tests, so 0 means the child played the
    // click; otherwise its merged output becomes the failure message.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
}

void TestTimerPanel::gameStartupClicksOnce()
{
    ScopedFakes fakes;
    auto* f = new TForm1(nullptr);
    // The one click comes while the form is being constructed, before it is shown.
    QCOMPARE(fakes.Sound.Clicks, 1);
    QVERIFY(ShowGame(f));
    // Gives work queued by showing the form a chance to run, so a late second click would be
    // counted.
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
    QCOMPARE(fakes.Sound.Clicks, 1);
    QVERIFY(f->RaceClock->Nosound());
    QCOMPARE(f->RaceClock->Caption(), QString("00:00"));
    QCOMPARE(f->RaceClock->runmode(), Countup);
    QVERIFY(!f->RaceClock->running());
    // The form was created without an owner, so the test has to delete it.
    delete f;
}

// Supplies main with an application object, which the event loops and widgets above need, and
// returns the result of the run as the exit code.
QTEST_MAIN(TestTimerPanel)
#include "test_timerpanel.moc"
