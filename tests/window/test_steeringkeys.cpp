// SPDX-License-Identifier: MIT
#include <QtTest>

#include "U_Tarnwick2.h"
#include "game_support.h"

// Checks how the arrow keys, Z and keypad 5 steer the bug, at three depths. Some tests call
// FormKeyDown and FormKeyUp directly and compare the step fields, some run a race and read the
// sliders at each pass, and others send Qt key events to a focused control. An arrow press only
// sets TurnStep or SpeedStep; the sliders then move by that step from one race pass to the next.
// Each test needs the shown window that init opens and cleanup closes.
class KeysTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;

    // Runs a race whose pass n first calls Script(n); the script stops it.
    void race(const std::function<void(int)>& Script)
    {
        RaceDriver driver(fakes.Clock, f);
        // Both scripts set the Tag themselves by pass 8, so a race gets near 1000 passes only if
        // stopping fails.
        driver.Limit = 1000;
        driver.OnPass = Script;
        driver.Run();
    }
    // Key is a by-value copy because the handler writes to its argument: a key it acts on comes
    // back as 0, and here that result is dropped.
    void press(WORD Key, TShiftState Shift = 0) { f->FormKeyDown(f, Key, Shift); }
    void release(WORD Key, TShiftState Shift = 0) { f->FormKeyUp(f, Key, Shift); }

private slots:
    void init()
    {
        // When this fails, QtTest skips the test function, so no test body runs without a shown
        // window.
        QVERIFY(OpenShownGame(f));
    }
    void cleanup() { CloseGame(fakes, f); }

    void keyDown_data();
    void keyDown();
    void anyReleaseClearsBothSteps_data();
    void anyReleaseClearsBothSteps();
    void upThenLeftWhileUpIsHeld();
    void qtKeysOnTheFocusedSlider_data();
    void qtKeysOnTheFocusedSlider();
    void stepsStopAtTheSlidersEnds();
    void arrowsOnTheSliderSteerOnly();
};

// An arrow sets its own step and zeroes the other: from TurnStep 1 and SpeedStep -1, Up gives 0
// and 1, Left gives -1 and 0. Keys the form does not use leave both steps, the angle and the key
// code as they were.
void KeysTest::keyDown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("turnStep");
    QTest::addColumn<int>("speedStep");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("keyAfter");
    // Before each key: TurnStep +1, SpeedStep -1, turn angle 40.
    QTest::newRow("Up") << 0x26 << 0 << 0 << 1 << 40 << 0;
    QTest::newRow("Down") << 0x28 << 0 << 0 << -1 << 40 << 0;
    QTest::newRow("Left") << 0x25 << 0 << -1 << 0 << 40 << 0;
    QTest::newRow("Right") << 0x27 << 0 << 1 << 0 << 40 << 0;
    QTest::newRow("Up with Shift") << 0x26 << int(ssShift) << 0 << 1 << 40 << 0;
    // Z and keypad 5 without Num Lock straighten the bug at once: the angle goes from 40 to 0 and
    // TurnStep to 0, while SpeedStep keeps its -1.
    QTest::newRow("Z") << 0x5A << 0 << 0 << -1 << 0 << 0;
    QTest::newRow("Z with Shift") << 0x5A << int(ssShift) << 0 << -1 << 0 << 0;
    QTest::newRow("keypad 5 without Num Lock") << 0x0C << 0 << 0 << -1 << 0 << 0;
    QTest::newRow("keypad 5 with Num Lock") << 0x65 << 0 << 1 << -1 << 40 << 0x65;
    QTest::newRow("A") << 0x41 << 0 << 1 << -1 << 40 << 0x41;
    QTest::newRow("Shift") << 0x10 << int(ssShift) << 1 << -1 << 40 << 0x10;
    QTest::newRow("Page Up") << 0x21 << 0 << 1 << -1 << 40 << 0x21;
}

void KeysTest::keyDown()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(int, turnStep);
    QFETCH(int, speedStep);
    QFETCH(int, angle);
    QFETCH(int, keyAfter);
    f->TurnStep = 1;
    f->SpeedStep = -1;
    f->AngleBar->SetPosition(40);
    f->VBar->SetPosition(30);
    WORD k = WORD(key);
    f->FormKeyDown(f, k, TShiftState(shift));
    QCOMPARE(int(k), keyAfter);
    QCOMPARE(f->TurnStep, turnStep);
    QCOMPARE(f->SpeedStep, speedStep);
    QCOMPARE(f->AngleBar->Position(), angle);
    // The press itself must not move the speed slider or touch the Tag, even where SpeedStep
    // changed.
    QCOMPARE(f->VBar->Position(), 30);
    QCOMPARE(f->Tag(), 1);
}

void KeysTest::anyReleaseClearsBothSteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::newRow("Up") << 0x26 << 0;
    QTest::newRow("Left") << 0x25 << 0;
    QTest::newRow("Shift") << 0x10 << int(ssShift);
    QTest::newRow("A") << 0x41 << 0;
}

void KeysTest::anyReleaseClearsBothSteps()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    // Both signs are tried with the two steps opposed, so neither can pass by already being 0.
    for (int turn : {-1, 1}) {
        f->TurnStep = turn;
        f->SpeedStep = -turn;
        f->AngleBar->SetPosition(25);
        WORD k = WORD(key);
        f->FormKeyUp(f, k, TShiftState(shift));
        QCOMPARE(int(k), 0);
        QCOMPARE(f->TurnStep, 0);
        QCOMPARE(f->SpeedStep, 0);
        QCOMPARE(f->AngleBar->Position(), 25);
    }
}

// The script samples the sliders before it acts, so a key pressed in pass n shows from pass n + 1.
// Up in pass 1 gives speeds 1, 2, 3; its repeat in pass 3 does not double the step. Left in pass 4
// freezes the speed at 3 and turns to -1, then -2. Releasing Left in pass 6 stops the turn, and
// the speed does not resume although Up is still down.
void KeysTest::upThenLeftWhileUpIsHeld()
{
    QList<int> speeds, angles;
    race([&](int n) {
        speeds << f->VBar->Position();
        angles << f->AngleBar->Position();
        if (n == 1 || n == 3)
            press(vk::Up);       // the second is the keyboard's auto-repeat
        if (n == 4)
            press(vk::Left);
        if (n == 6)
            release(vk::Left);   // Up is still down
        if (n == 8)
            f->SetTag(1);
    });
    QCOMPARE(speeds, (QList<int>{0, 1, 2, 3, 3, 3, 3, 3}));
    QCOMPARE(angles, (QList<int>{0, 0, 0, 0, -1, -2, -2, -2}));
}

// Pass 1 only sets the scene and returns before sampling, so the lists hold passes 2 and 3.
// Unclamped steps would show 101 and -91 there.
void KeysTest::stepsStopAtTheSlidersEnds()
{
    QList<int> speeds, angles;
    race([&](int n) {
        if (n == 1) {
            f->VBar->SetPosition(100);
            f->AngleBar->SetPosition(-90);
            f->SpeedStep = 1;
            f->TurnStep = -1;     // both at once only here: the slider ends clamp each
            return;
        }
        speeds << f->VBar->Position();
        angles << f->AngleBar->Position();
        if (n == 3)
            f->SetTag(1);
    });
    QCOMPARE(speeds, (QList<int>{100, 100}));
    QCOMPARE(angles, (QList<int>{-90, -90}));
}

void KeysTest::arrowsOnTheSliderSteerOnly()
{
    f->Handle()->activateWindow();
    f->VBar->SetFocus();
    // Window activation can arrive late, so the focus is polled for before any key is sent.
    QTRY_VERIFY(f->VBar->Focused());
    QTest::keyPress(f->VBar->Handle(), Qt::Key_Up);
    QCOMPARE(f->SpeedStep, 1);
    QCOMPARE(f->VBar->Position(), 0);
    QTest::keyPress(f->VBar->Handle(), Qt::Key_Left);
    QCOMPARE(f->TurnStep, -1);
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(f->VBar->Position(), 0);
    QTest::keyRelease(f->VBar->Handle(), Qt::Key_Left);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(f->SpeedStep, 0);
    QVERIFY(f->VBar->Focused());

    // Contrast with the slider: on a button the same arrow leaves SpeedStep at 0 and is used for
    // focus navigation.
    f->StartBtn->SetFocus();
    QTRY_VERIFY(f->StartBtn->Focused());
    QTest::keyPress(f->StartBtn->Handle(), Qt::Key_Up);
    QCOMPARE(f->SpeedStep, 0);
    QVERIFY2(!f->StartBtn->Focused(), "the arrow moved the focus instead");
}

struct KeyEvent {
    bool Press;
    int Key;
    bool Keypad, AutoRepeat;
};
Q_DECLARE_METATYPE(QList<KeyEvent>)

void KeysTest::qtKeysOnTheFocusedSlider_data()
{
    QTest::addColumn<QList<KeyEvent>>("events");
    QTest::addColumn<int>("speedStep");
    QTest::addColumn<int>("angle");
    // Before the events: both steps 0, turn angle 40.
    const KeyEvent up{true, Qt::Key_Up, false, false}, upAgain{true, Qt::Key_Up, false, true};
    QTest::newRow("keypad 5 without Num Lock") << QList<KeyEvent>{{true, Qt::Key_Clear, true, false}} << 0 << 0;
    QTest::newRow("keypad 5 with Num Lock") << QList<KeyEvent>{{true, Qt::Key_5, true, false}} << 0 << 40;
    // A pass may come between a repeated release and its press: the step must hold through it.
    QTest::newRow("Up held: repeated releases pass by")
        << QList<KeyEvent>{up, {false, Qt::Key_Up, false, true}, upAgain, {false, Qt::Key_Up, false, true}} << 1 << 40;
    QTest::newRow("Up released") << QList<KeyEvent>{up, upAgain, {false, Qt::Key_Up, false, false}} << 0 << 40;
}

// Qt's own key events through the window's key routing, as the keyboard sends them while a slider has the focus.
void KeysTest::qtKeysOnTheFocusedSlider()
{
    QFETCH(QList<KeyEvent>, events);
    QFETCH(int, speedStep);
    QFETCH(int, angle);
    f->Handle()->activateWindow();
    f->AngleBar->SetFocus();
    QTRY_VERIFY(f->AngleBar->Focused());
    f->AngleBar->SetPosition(40);
    for (const KeyEvent& e : events) {
        const Qt::KeyboardModifiers modifiers = e.Keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // QTest::keyEvent has no auto-repeat argument, so repeated events are built by hand and
        // sent straight to the slider.
        if (!e.AutoRepeat) {
            QTest::keyEvent(e.Press ? QTest::Press : QTest::Release, f->AngleBar->Handle(), Qt::Key(e.Key), modifiers);
            continue;
        }
        QKeyEvent event(e.Press ? QEvent::KeyPress : QEvent::KeyRelease, e.Key, modifiers, QString(), true);
        QApplication::sendEvent(f->AngleBar->Handle(), &event);
    }
    QCOMPARE(f->SpeedStep, speedStep);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(f->AngleBar->Position(), angle);
}

QTEST_MAIN(KeysTest)
#include "test_steeringkeys.moc"
