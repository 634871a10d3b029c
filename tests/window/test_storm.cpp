// SPDX-License-Identifier: MIT
#include <deque>
#include <limits>
#include <random>
#include <set>
#include <vector>
#include <QtTest>

#include "U_Tarnwick2.h"
#include "application.h"
#include "game_support.h"

// Thousands of random player and window events against the real window, inside races and between them,
// with the game's invariants checked after every one.
class StormTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    // Opened and deleted inside storm() rather than in init and cleanup, because closing the
    // window is itself part of the test.
    TForm1* f = nullptr;
    std::mt19937 rng;
    int events = 0;
    int budget = 0;
    int raceBudget = 0;
    int stepsInRace = 0;
    bool closed = false;
    bool closeMidRace = false;
    std::set<int> heldKeys;
    std::deque<QString> recent;
    QString failure;

    int Random(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(rng); }
    bool Running() const { return failure.isEmpty() && !closed && events < budget; }
    void Note(const QString& Event);
    void Check();
    void Step();
    void StepInRace();
    void Key();
    void DragSlider(TTrackBar* Bar);
    void Close();
private slots:
    void storm_data();
    void storm();
};

// Called before the event is carried out, so that a failure inside it, or inside the race it
// starts, lists it. Only the last 8 events are kept.
void StormTest::Note(const QString& Event)
{
    ++events;
    recent.push_back(QString::number(events) + ": " + Event);
    if (recent.size() > 8)
        recent.pop_front();
}

// Only the first failure is recorded; later calls return at once, so the event trail still ends
// where the rule first broke.
void StormTest::Check()
{
    if (!failure.isEmpty())
        return;
    // Indexed by the Bug Size item: item 1 requires a 63 x 63 body and a 31 x 31 head.
    static const int bodies[] = {56, 63, 70}, heads[] = {28, 31, 35};
    const int item = f->BugSizeGrp->ItemIndex();
    QStringList broken;
    if (f->TurnStep < -1 || f->TurnStep > 1 || f->SpeedStep < -1 || f->SpeedStep > 1)
        broken << QString("steps %1/%2 out of -1..1").arg(f->TurnStep).arg(f->SpeedStep);
    // Each arrow press zeroes the other step, so no sequence of keys may leave both set.
    if (f->TurnStep != 0 && f->SpeedStep != 0)
        broken << QString("both steps set: turn %1 speed %2").arg(f->TurnStep).arg(f->SpeedStep);
    if (f->VBar->Position() < -100 || f->VBar->Position() > 100)
        broken << QString("VBar at %1").arg(f->VBar->Position());
    if (f->AngleBar->Position() < -90 || f->AngleBar->Position() > 90)
        broken << QString("AngleBar at %1").arg(f->AngleBar->Position());
    if (item < 0 || item > 2)
        broken << QString("Bug Size item %1").arg(item);
    else if (f->Body->Width() != bodies[item] || f->Body->Height() != bodies[item] || f->Head->Width() != heads[item]
             || f->Head->Height() != heads[item])
        broken << QString("item %1 but body %2x%3, head %4x%5")
                      .arg(item).arg(f->Body->Width()).arg(f->Body->Height()).arg(f->Head->Width()).arg(f->Head->Height());
    if (f->RaceDepth() > 1)
        broken << QString("%1 races running").arg(f->RaceDepth());
    if (!fakes.Errors.Boxes.empty())
        broken << "error box: " + fakes.Errors.Boxes.front().Message;
    if (!broken.isEmpty())
        failure = broken.join("; ") + "\n  after " + QStringList(recent.begin(), recent.end()).join("\n  ");
}

void StormTest::Key()
{
    static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Z, Qt::Key_Clear,
                               Qt::Key_A, Qt::Key_Q, Qt::Key_X, Qt::Key_5, Qt::Key_Shift, Qt::Key_Space};
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f->Handle();
    // With keys held, one call in three releases a random one instead of pressing another.
    if (!heldKeys.empty() && Random(0, 2) == 0) {
        auto it = heldKeys.begin();
        std::advance(it, Random(0, int(heldKeys.size()) - 1));
        const int key = *it;
        heldKeys.erase(it);
        Note(QString("release key 0x%1 on %2").arg(key, 0, 16).arg(target->metaObject()->className()));
        QTest::keyRelease(target, Qt::Key(key), key == Qt::Key_Clear ? Qt::KeypadModifier : Qt::NoModifier);
        return;
    }
    const int key = keys[Random(0, int(std::size(keys)) - 1)];
    Qt::KeyboardModifiers modifiers = key == Qt::Key_Clear ? Qt::KeypadModifier : Qt::NoModifier;
    if (Random(0, 5) == 0)
        modifiers |= Qt::ShiftModifier;
    Note(QString("press key 0x%1 on %2").arg(key, 0, 16).arg(target->metaObject()->className()));
    QTest::keyPress(target, Qt::Key(key), modifiers);
    // Half of the presses are released at once, with a check in between; the rest stay in heldKeys
    // for a later call to release.
    if (Random(0, 1) == 0) {
        Check();
        Note(QString("release key 0x%1").arg(key, 0, 16));
        QTest::keyRelease(target, Qt::Key(key), modifiers);
    } else {
        heldKeys.insert(key);
    }
}

void StormTest::DragSlider(TTrackBar* Bar)
{
    QWidget* w = Bar->Handle();
    const int span = std::max(1, w->width() - 20);
    // Estimates the handle's pixel from the position, leaving 10 px at each end. At width 220,
    // range -100 to 100 and position 0, that is 10 + 200 * 100 / 200 = 110. The max calls keep the
    // span positive and the divisor above zero.
    const int from = 10 + span * (Bar->Position() - Bar->Min()) / std::max(1, Bar->Max() - Bar->Min());
    // May lie up to 10 px outside the widget, which drags past the slider's ends.
    const int to = Random(-10, w->width() + 10);
    const int y = w->height() / 2;
    Note(QString("drag %1 from x %2 to %3").arg(Bar->Name()).arg(from).arg(to));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
    QTest::mouseMove(w, QPoint((from + to) / 2, y));
    QTest::mouseMove(w, QPoint(to, y));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
}

void StormTest::Close()
{
    Note(f->RaceDepth() ? "close during a race" : "close");
    // Set before close() so that anything running during the close already sees it and adds no
    // further events.
    closed = true;
    f->Handle()->close();
}

// One random event; Start runs a race whose passes call StepInRace until its budget is spent.
// Inside a race the events that end it are rarer, so that most of the storm meets a running race.
void StormTest::Step()
{
    // The order must match the weight lists below. The weights are relative: Start has 3 of 14
    // when idle, but 0.2 of 13.6 in a race.
    enum { Start, Reset, BugSize, PressKey, DragSpeed, DragAngle, Resize, Paint, Pump, SetSliders };
    static const std::vector<double> idle{3, 1, 1, 3, 1, 1, 1, 1, 1, 1}, racing{0.2, 0.2, 1, 6, 1, 1, 0.2, 1, 2, 1};
    const auto& weights = f->RaceDepth() ? racing : idle;
    switch (std::discrete_distribution<int>(weights.begin(), weights.end())(rng)) {
    case Start:
        // Drawn again when Start comes up during a race, which also renews the budget of the race
        // already running.
        raceBudget = Random(5, 400);
        if (Random(0, 1)) {
            Note("click Start");
            QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton);
        } else {
            Note("queued Start");
            // Here the handler runs from the event loop inside processEvents instead of from a
            // mouse event.
            QTimer::singleShot(0, f->Handle(), [this] { f->StartBtnClick(f->StartBtn); });
            QCoreApplication::processEvents();
        }
        break;
    case Reset:
        Note("click Reset");
        QTest::mouseClick(f->ResetBtn->Handle(), Qt::LeftButton);
        break;
    case BugSize: {
        const int item = Random(0, 2);
        Note(QString("click Bug Size item %1").arg(item));
        QTest::mouseClick(f->BugSizeGrp->ItemButton(item), Qt::LeftButton);
        break;
    }
    case PressKey:
        Key();
        break;
    case DragSpeed:
        DragSlider(f->VBar);
        break;
    case DragAngle:
        DragSlider(f->AngleBar);
        break;
    case Resize: {
        const QSize size(Random(700, 2200), Random(450, 1300));
        Note(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
        f->Handle()->resize(size);
        break;
    }
    case Paint:
        Note("repaint");
        f->Handle()->repaint();
        break;
    case Pump:
        Note("process messages");
        QCoreApplication::processEvents();
        break;
    case SetSliders:
        Note("set the sliders");
        // Both ranges overshoot the limits of 100 and 90 on purpose; Check then expects the
        // sliders to have clamped the values.
        f->VBar->SetPosition(Random(-120, 120));
        f->AngleBar->SetPosition(Random(-100, 100));
        break;
    }
    Check();
}

// Runs after every sleep of a race (its passes and the start flash's pauses).
void StormTest::StepInRace()
{
    Check();
    if (closed)
        return;
    // Must precede the Running test, which would end the race through the Tag once the budget is
    // used up. With 3000 events, the first call at 2999 or later closes the window. No Tag is set
    // here, so the race has to end through the close itself.
    if (closeMidRace && events >= budget - 1) {
        Close();
        return;
    }
    // The budget drops by one per call, flash pauses included: a budget of 5 allows four steps,
    // and the fifth call stops the race.
    if (!Running() || --raceBudget <= 0) {
        f->SetTag(1);
        return;
    }
    // Adds 1 only for steps in race passes, leaving out the start flash.
    stepsInRace += f->RaceDepth() == 1 && !f->Flashing;
    Step();
}

void StormTest::storm_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("closeDuringRace");
    // The u suffix is needed because QtTest checks each value's type against its column, here
    // unsigned.
    QTest::newRow("seed 1, closed idle") << 1u << 3000 << false;
    QTest::newRow("seed 2, closed mid-race") << 2u << 3000 << true;
    QTest::newRow("seed 3, closed idle") << 3u << 3000 << false;
}

void StormTest::storm()
{
    QFETCH(unsigned, seed);
    QFETCH(int, count);
    QFETCH(bool, closeDuringRace);
    rng.seed(seed);
    events = 0;
    budget = count;
    closed = false;
    closeMidRace = closeDuringRace;
    heldKeys.clear();
    recent.clear();
    failure.clear();
    stepsInRace = 0;
    // The rows share this object and its fakes, so a box left by an earlier row would count as a
    // new failure.
    fakes.Errors.Boxes.clear();
    Application->ClearTerminated();

    QVERIFY(OpenShownGame(f));
    RaceDriver driver(fakes.Clock, f);
    driver.Limit = std::numeric_limits<int>::max();     // each race has its budget of events
    driver.OnFlash = [this](int) { StepInRace(); };
    driver.OnPass = [this](int) { StepInRace(); };
    driver.Install();
    while (Running())
        Step();
    // The budget can run out between races. This race exists only to be closed: events has already
    // reached the limit, so its first StepInRace call closes the window, and the large raceBudget
    // cannot end it sooner.
    if (closeMidRace && !closed && failure.isEmpty()) {
        raceBudget = 1000000;
        Note("click Start to close mid-race");
        QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton);
    }
    if (!closed)
        Close();
    Check();
    // Comes before the QVERIFY2 lines because they return on failure, and the hooks belong to a
    // local driver.
    driver.Uninstall();
    QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(failure)));
    // Guards against a storm that hardly raced: of 3000 events, more than 750 must fall in race
    // passes.
    QVERIFY2(stepsInRace > count / 4, qPrintable(QString("only %1 events inside race passes").arg(stepsInRace)));
    QVERIFY(closed);
    QCOMPARE(f->RaceDepth(), 0);
    QVERIFY(!f->Handle()->isVisible());
    delete f;
    f = nullptr;
}

QTEST_MAIN(StormTest)
#include "test_storm.moc"
