// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QAccessible>
#include <QMenu>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>
#include "GamepadControl.h"
#include "Gamepads.h"
#include "PlayerSettings.h"
#include "RacePause.h"
#include "U_Tarnwick2.h"
#include "game_support.h"

namespace {
using B = TPadButton;

// Filled by Listen and emptied at the end of init, after the first controller has been attached,
// so a test finds in it only what was announced while it ran.
std::vector<QString> namesHeard;
// Qt takes the update handler as a plain function pointer, which cannot capture anything; that is
// why the names go into a variable of this namespace and not into the test object.
void Listen(QAccessibleEvent* Event)
{
    // The interface can be null when the object has none, so it is tested before its name is read.
    if (QAccessibleInterface* iface = Event->accessibleInterface(); iface && Event->type() == QAccessible::NameChanged)
        namesHeard.push_back(iface->text(QAccessible::Name));
}

// The popup open now: its actions' texts.
QStringList PopupTexts()
{
    // Stays empty when no popup is open or when the popup is not a QMenu, so a comparison with the
    // expected items then fails instead of crashing.
    QStringList texts;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* a : menu->actions())
            texts << a->text();
    return texts;
}

// Runs Work once inside the next popup's or dialog's own loop, as soon as one is open.
void WhenPopup(std::function<void()> Work)
{
    // On the heap because this function returns before the popup opens. The popup's own event loop
    // then delivers the ticks while the code that opened it is still waiting. What Work captures
    // by reference must live until it has run.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, Work] {
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
            return;
        // Stopped before Work runs, because Work may process events itself, as tap() does, and
        // another tick would then start it a second time.
        poll->stop();
        // Not a plain delete: this code runs inside the timer's own signal.
        poll->deleteLater();
        Work();
    });
    poll->start(5);
}
}

// One set of virtual controllers serves all tests, while the window and its settings are made anew
// for each. Between races the helpers call Serve() themselves after each change. Scripts inside a
// race change only pads and leave it to the running game to notice, which is what those tests
// check.
class GamepadTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    // Made in init and closed in cleanup; it holds a pointer to settings and a reference to pads,
    // so it has to go before either of them does.
    TForm1* f = nullptr;
    TGamepads pads;
    QTemporaryDir dir;
    std::optional<TPlayerSettings> settings;
    int pad = -1;     // a controller that can rumble, connected before each test

    TGamepadControl& control() { return *f->Gamepad(); }
    // Serves at once, so that the window already knows the controller on return. The id returned
    // is the handle for all later calls on it, and a controller attached again is tracked by the
    // id of that new call.
    int attach(const QString& Name, bool Rumbles = true)
    {
        const int id = pads.AttachVirtual(Name, Rumbles);
        control().Serve();
        return id;
    }
    void detach(int Pad)
    {
        pads.DetachVirtual(Pad);
        control().Serve();
    }
    void set(int Pad, B Button, bool Down)
    {
        pads.SetVirtualButton(Pad, Button, Down);
        control().Serve();
    }
    // Pressed and released, and what it asked of the window done, as between races.
    void tap(int Pad, B Button)
    {
        set(Pad, Button, true);
        set(Pad, Button, false);
        // When the button starts a race or opens a menu, all of that runs before tap() returns. So
        // a driver must be installed, or WhenPopup called, before the tap, and the results can be
        // read right after it.
        QCoreApplication::processEvents();
    }
    // Runs one whole race, calling Script with the number of each pass, from 1 on. The script has
    // to call Stop itself. A QCOMPARE or QVERIFY failing in it returns from the lambda only, not
    // from the test function.
    void race(const std::function<void(RaceDriver&, int)>& Script, const std::function<void()>& Begin = {})
    {
        RaceDriver driver(fakes.Clock, f);
        driver.Limit = 1000;
        driver.OnPass = [&](int n) { Script(driver, n); };
        driver.Run(Begin);
    }
    bool paused() const { return f->RacePause().Paused(); }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so without SDL one message
        // appears instead of a failure for each test.
        QVERIFY2(pads.Start(), "SDL 2 (libSDL2-2.0.so.0) with its game-controller subsystem is needed");
        QVERIFY(dir.isValid());
        QAccessible::installUpdateHandler(Listen);
    }
    void init()
    {
        // The directory is shared by all tests, and some of them switch sound, vibration or the
        // ghost; without this a choice made in one could reach the next.
        QFile::remove(dir.filePath("settings.ini"));
        // Any line the settings report fails the test. Replacing the object here destroys the
        // previous one, which is why cleanup must already have closed the window pointing at it.
        settings.emplace(dir.path(), [](const QString& Line) { QFAIL(qPrintable(Line)); });
        settings->Load();
        f = new TForm1(nullptr);
        f->Settings = &*settings;
        f->UseGamepads(pads);
        QVERIFY(ActivateGame(f));
        control().Start();
        pad = attach("Test Pad");
        QCOMPARE(pads.Connected(), 1);
        // Zeroed last, after the window and the controller are set up, because rumbleOnAContact
        // takes the first beep as the sign of a contact.
        fakes.Sound.Beeps = 0;
        namesHeard.clear();
    }
    void cleanup()
    {
        // Goes by the ids still attached and not by pad, since tests attach further controllers
        // and keep their ids in local variables. One left over would break the count of 1 checked
        // in init.
        for (const int id : pads.Ids())
            pads.DetachVirtual(id);
        // Served while the window still exists, so that it sees the controllers go before it is
        // closed.
        control().Serve();
        CloseGame(fakes, f);
    }

    void dpadInARaceAsTheArrows_data();
    void dpadInARaceAsTheArrows();
    void stickDeflections_data();
    void stickDeflections();
    void buttonsBetweenRaces_data();
    void buttonsBetweenRaces();
    void buttonsInARace_data();
    void buttonsInARace();
    void backOpensTheMenuAndAChoosesAnItem_data();
    void backOpensTheMenuAndAChoosesAnItem();
    void losingTheSteeringControllerPauses();
    void lostAndBackInAPause();
    void othersComingAndGoingChangeNothing();
    void lostDuringTheFlashPausesAsTheRaceBegins();
    void buttonsDuringTheFlashAreNotServed();
    void twoControllersAtOnce();
    void rumbleOnAContact_data();
    void rumbleOnAContact();
    void vibrationSwitchOnlyWithRumble_data();
    void vibrationSwitchOnlyWithRumble();
    void connectingIsAnnouncedOnce();
};

void GamepadTest::dpadInARaceAsTheArrows_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("speed");     // the sliders after 10 passes held and 10 released
    QTest::addColumn<int>("turn");
    // As the arrow keys: one position a pass while held, whatever has the focus.
    QTest::newRow("up on Start") << "StartBtn" << int(B::Up) << 10 << 0;
    QTest::newRow("down on Reset") << "ResetBtn" << int(B::Down) << -10 << 0;
    QTest::newRow("left on the memo") << "Memo1" << int(B::Left) << 0 << -10;
    QTest::newRow("right on the speed slider") << "VBar" << int(B::Right) << 0 << 10;
}

void GamepadTest::dpadInARaceAsTheArrows()
{
    QFETCH(QString, focus);
    QFETCH(int, button);
    QFETCH(int, speed);
    QFETCH(int, turn);
    // The focus is put on a control that would use the arrows itself, such as the memo or a
    // slider, to show that in a race the D-pad steers all the same.
    static_cast<TWinControl*>(f->FindComponent(focus))->SetFocus();
    race([&](RaceDriver& d, int n) {
        if (n == 1)
            pads.SetVirtualButton(pad, B(button), true);
        // Pressed in pass 1 and released in pass 11, the button is held for ten passes at one
        // position each: Up gives a speed of 10, Left a turn of -10.
        if (n == 11)
            pads.SetVirtualButton(pad, B(button), false);
        // Ten more passes after the release; had it not been noticed, the slider would by now
        // stand at about 20.
        if (n == 21) {
            QCOMPARE(f->VBar->Position(), speed);
            QCOMPARE(f->AngleBar->Position(), turn);
            // Between races the same buttons move the focus, so here it must not have moved.
            QCOMPARE(QApplication::focusWidget(), static_cast<TWinControl*>(f->FindComponent(focus))->Handle());
            d.Stop();
        }
    });
    QCOMPARE(control().Steerer(), pad);
}

void GamepadTest::stickDeflections_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("deflection");
    // The rows fit a dead zone of 0.25 with the rate growing evenly from 0 at its edge to one
    // position a pass at full deflection, so 40 passes give 40 times (deflection - 0.25) / 0.75.
    QTest::addColumn<int>("speed");     // the sliders after 40 passes so held, give or take one
    QTest::addColumn<int>("turn");
    QTest::newRow("full right: as fast as the keys") << int(TPadAxis::LeftX) << 1.0 << 0 << 40;
    QTest::newRow("full left") << int(TPadAxis::LeftX) << -1.0 << 0 << -40;
    // The stick's vertical axis is negative upwards, and up means faster, so -1.0 raises the
    // speed.
    QTest::newRow("full up: faster") << int(TPadAxis::LeftY) << -1.0 << 40 << 0;
    QTest::newRow("full down: slower") << int(TPadAxis::LeftY) << 1.0 << -40 << 0;
    // (0.625 - 0.25) / 0.75 = 0.5, and half a position a pass makes 20 in 40 passes.
    QTest::newRow("halfway beyond the dead zone: half as fast") << int(TPadAxis::LeftX) << 0.625 << 0 << 20;
    // (0.4 - 0.25) / 0.75 = 0.2, and 40 passes at a fifth of a position make 8.
    QTest::newRow("a light push: gently") << int(TPadAxis::LeftY) << -0.4 << 8 << 0;
    QTest::newRow("inside the dead zone") << int(TPadAxis::LeftX) << 0.24 << 0 << 0;
    QTest::newRow("inside the dead zone, up") << int(TPadAxis::LeftY) << -0.2 << 0 << 0;
}

void GamepadTest::stickDeflections()
{
    QFETCH(int, axis);
    QFETCH(double, deflection);
    QFETCH(int, speed);
    QFETCH(int, turn);
    race([&](RaceDriver& d, int n) {
        if (n == 1)
            pads.SetVirtualAxis(pad, TPadAxis(axis), deflection);
        if (n == 41) {
            QVERIFY2(std::abs(f->VBar->Position() - speed) <= 1, qPrintable(QString::number(f->VBar->Position())));
            QVERIFY2(std::abs(f->AngleBar->Position() - turn) <= 1, qPrintable(QString::number(f->AngleBar->Position())));
            pads.SetVirtualAxis(pad, TPadAxis(axis), 0);
        }
        // Ten passes after the stick was let go; at full deflection it would have added ten
        // positions if the rest had been missed.
        if (n == 51) {
            QVERIFY(std::abs(f->VBar->Position() - speed) <= 1);     // at rest it steers no more
            d.Stop();
        }
    });
}

void GamepadTest::buttonsBetweenRaces_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("button");
    // Either the name of a control or, for Bug Size, the caption of the item that must be both
    // chosen and focused.
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<bool>("races");
    QTest::addColumn<bool>("bugHome");
    QTest::addColumn<int>("turn");     // the turn angle set to 40 before
    // The D-pad moves the focus in tab order as the arrows do on the buttons, on the sliders too.
    QTest::newRow("down on Reset") << "ResetBtn" << int(B::Down) << "VBar" << false << false << 40;
    QTest::newRow("right on the speed slider") << "VBar" << int(B::Right) << "AngleBar" << false << false << 40;
    QTest::newRow("up on Start") << "StartBtn" << int(B::Up) << "Memo1" << false << false << 40;
    QTest::newRow("left on the turn slider") << "AngleBar" << int(B::Left) << "VBar" << false << false << 40;
    // Choosing another size also puts the bug back home but leaves the turn angle at 40, unlike a
    // race start or Reset, which zero it as well.
    QTest::newRow("right in Bug Size chooses Harder") << "BugSizeGrp" << int(B::Right) << "Harder" << false << true << 40;
    // Easy is the first of the three, so one step to the left wraps round to the last.
    QTest::newRow("left in Bug Size round to Expert") << "BugSizeGrp" << int(B::Left) << "Expert" << false << true << 40;
    QTest::newRow("down leaves Bug Size") << "BugSizeGrp" << int(B::Down) << "ResetBtn" << false << false << 40;
    QTest::newRow("A on Start") << "StartBtn" << int(B::A) << "StartBtn" << true << true << 0;
    QTest::newRow("A on Reset") << "ResetBtn" << int(B::A) << "ResetBtn" << false << true << 0;
    // The Start button begins a race from anywhere and leaves the focus where it was; A depends on
    // the focus.
    QTest::newRow("Start, the focus on Reset") << "ResetBtn" << int(B::Start) << "ResetBtn" << true << true << 0;
    // Only the turn angle goes to 0. The bug stays where it was put, which tells X apart from
    // Reset.
    QTest::newRow("X as Z") << "ResetBtn" << int(B::X) << "ResetBtn" << false << false << 0;
    // In a race B does press Reset; between races it must leave both the angle and the bug alone.
    QTest::newRow("B: no race to reset") << "ResetBtn" << int(B::B) << "ResetBtn" << false << false << 40;
    QTest::newRow("Y: nothing") << "StartBtn" << int(B::Y) << "StartBtn" << false << false << 40;
}

void GamepadTest::buttonsBetweenRaces()
{
    QFETCH(QString, focus);
    QFETCH(int, button);
    QFETCH(QString, focusAfter);
    QFETCH(bool, races);
    QFETCH(bool, bugHome);
    QFETCH(int, turn);
    // The angle and the bug are both moved off their starting values first, the bug by 30 px,
    // since a button that resets them could not otherwise be told from one that does nothing.
    f->AngleBar->SetPosition(40);
    static_cast<TWinControl*>(f->FindComponent(focus))->SetFocus();
    const TPoint home = f->BodyHome;
    f->Body->SetLeft(home.X + 30);
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int n) {
        if (n == 3)
            driver.Stop();
    };
    // The button is to start the race, not driver.Run(), so the driver is only hooked in around
    // the tap. Races then counts whether one began: 0 or 1.
    driver.Install();
    tap(pad, B(button));
    driver.Uninstall();
    QCOMPARE(driver.Races, races ? 1 : 0);
    QCOMPARE(f->Body->Left() == f->BodyHome.X, bugHome);
    QCOMPARE(f->AngleBar->Position(), turn);
    const QStringList sizes{"Easy", "Harder", "Expert"};
    // The chosen index and the focused button are checked separately, because either could move
    // without the other.
    if (sizes.contains(focusAfter)) {
        QCOMPARE(f->BugSizeGrp->ItemIndex(), sizes.indexOf(focusAfter));
        QCOMPARE(QApplication::focusWidget(), f->BugSizeGrp->ItemButton(f->BugSizeGrp->ItemIndex()));
    } else {
        QCOMPARE(QApplication::focusWidget(), static_cast<TWinControl*>(f->FindComponent(focusAfter))->Handle());
    }
}

void GamepadTest::buttonsInARace_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<int>>("buttons");     // pressed and released at passes 10, 20, ...
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("pausedAfter");
    // Compared only in races that are still running at the last pass; in the rows that end the
    // race the script stops being called before that.
    QTest::addColumn<int>("turn");              // with the turn angle at 30 and the speed at 20 from pass 1
    QTest::newRow("Start pauses") << "StartBtn" << QList<int>{int(B::Start)} << false << true << 30;
    QTest::newRow("Start again resumes") << "StartBtn" << QList<int>{int(B::Start), int(B::Start)} << false << false << 30;
    QTest::newRow("B presses Reset") << "StartBtn" << QList<int>{int(B::B)} << true << false << 0;
    // The script goes on being called in a pause, so a second button can be pressed at pass 20
    // while the race stands still.
    QTest::newRow("B presses Reset in a pause") << "StartBtn" << QList<int>{int(B::Start), int(B::B)} << true << false << 0;
    QTest::newRow("X zeroes the turn angle") << "StartBtn" << QList<int>{int(B::X)} << false << false << 0;
    QTest::newRow("A on Reset") << "ResetBtn" << QList<int>{int(B::A)} << true << false << 0;
    QTest::newRow("A on the turn slider: nothing") << "AngleBar" << QList<int>{int(B::A)} << false << false << 30;
}

void GamepadTest::buttonsInARace()
{
    QFETCH(QString, focus);
    QFETCH(QList<int>, buttons);
    QFETCH(bool, ended);
    QFETCH(bool, pausedAfter);
    QFETCH(int, turn);
    static_cast<TWinControl*>(f->FindComponent(focus))->SetFocus();
    // Five passes after the last press: 15 for one button, 25 for two.
    const int last = 10 * int(buttons.size()) + 5;
    int passes = 0;
    race([&](RaceDriver& d, int n) {
        passes = n;
        if (n == 1) {
            f->VBar->SetPosition(20);
            f->AngleBar->SetPosition(30);
        }
        // Pass 10 presses buttons[0] and pass 20 buttons[1]; later tens are beyond the list and
        // press nothing.
        if (n % 10 == 0 && n / 10 <= buttons.size())
            pads.SetVirtualButton(pad, B(buttons[n / 10 - 1]), true);
        // The release one pass later: at pass 21, (21 - 1) / 10 - 1 = 1, the button pressed at
        // pass 20. Pass 1 also ends in 1 and would give index -1, hence n > 10.
        if (n % 10 == 1 && n > 10 && (n - 1) / 10 <= buttons.size())
            pads.SetVirtualButton(pad, B(buttons[(n - 1) / 10 - 1]), false);
        if (n == last) {
            QCOMPARE(paused(), pausedAfter);
            QCOMPARE(f->AngleBar->Position(), turn);
            // Neither a pause nor X touches the speed.
            QCOMPARE(f->VBar->Position(), 20);
            d.Stop();
        }
    });
    // passes holds the last pass seen. If B ends the race soon after pass 10 it stays below 15; a
    // race still running reaches 15 exactly and is stopped there.
    QCOMPARE(passes < last, ended);
    if (ended) {
        QCOMPARE(f->Body->Left(), f->BodyHome.X);
        QCOMPARE(f->MsgLbl->Caption(), QString());
    }
}

void GamepadTest::backOpensTheMenuAndAChoosesAnItem_data()
{
    QTest::addColumn<bool>("inARace");
    QTest::addColumn<QList<int>>("inMenu");     // buttons pressed and released in the menu
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("pausedAfter");
    QTest::addColumn<bool>("soundAfter");
    const QStringList raceMenu{"Pause", "Sound", "Vibration"};
    const QStringList gameMenu{QString::fromUtf8("Race a friend's lap…"), "Sound", "Vibration", "Race against your best lap"};
    // Opening the menu pauses the race. The first Down goes to the first item, Pause, and A on it
    // lifts the pause again, so the race runs on afterwards.
    QTest::newRow("in a race: Pause chosen resumes") << true << QList<int>{int(B::Down), int(B::A)} << raceMenu << false << true;
    QTest::newRow("in a race: Sound chosen") << true << QList<int>{int(B::Down), int(B::Down), int(B::A)} << raceMenu << true << false;
    // Down has already selected Pause, but B closes the menu without choosing it, so the pause
    // made by opening the menu remains.
    QTest::newRow("in a race: B only closes it") << true << QList<int>{int(B::Down), int(B::B)} << raceMenu << true << true;
    QTest::newRow("between races: Sound chosen") << false << QList<int>{int(B::Down), int(B::Down), int(B::A)} << gameMenu << false << false;
    // With nothing selected yet, Up goes straight to the last item, the ghost switch.
    QTest::newRow("between races: up round to the ghost") << false << QList<int>{int(B::Up), int(B::A)} << gameMenu << false << true;
    QTest::newRow("between races: B") << false << QList<int>{int(B::B)} << gameMenu << false << true;
}

void GamepadTest::backOpensTheMenuAndAChoosesAnItem()
{
    QFETCH(bool, inARace);
    QFETCH(QList<int>, inMenu);
    QFETCH(QStringList, offered);
    QFETCH(bool, pausedAfter);
    QFETCH(bool, soundAfter);
    QStringList seen;
    bool closed = false;
    // Set up before Back is pressed, since the press does not return until the menu has closed.
    // The taps run in the menu's own loop and so show that the controller is served there too.
    WhenPopup([&] {
        seen = PopupTexts();
        for (const int b : inMenu)
            tap(pad, B(b));
        // Read before Work ends, so it is the buttons themselves that must have closed the menu.
        closed = !QApplication::activePopupWidget();
    });
    if (inARace) {
        race([&](RaceDriver& d, int n) {
            if (n == 5)
                pads.SetVirtualButton(pad, B::Back, true);
            if (n == 6)
                pads.SetVirtualButton(pad, B::Back, false);
            if (n == 10) {
                QCOMPARE(paused(), pausedAfter);
                d.Stop();
            }
        });
    } else {
        tap(pad, B::Back);
    }
    QCOMPARE(seen, offered);
    QVERIFY(closed);
    QCOMPARE(settings->Sound(), soundAfter);
    // The ghost is switched on only in the row that starts with Up between races; in all others it
    // must have stayed off.
    QCOMPARE(settings->Ghost(), !inARace && inMenu.first() == int(B::Up));
}

void GamepadTest::losingTheSteeringControllerPauses()
{
    int again = -1;
    race([&](RaceDriver& d, int n) {
        // Steering makes this controller the one whose loss matters. Held from pass 1 to pass 10,
        // Up gives nine positions, the 9 expected at the end.
        if (n == 1)
            pads.SetVirtualButton(pad, B::Up, true);
        if (n == 10)
            pads.SetVirtualButton(pad, B::Up, false);
        if (n == 20)
            pads.DetachVirtual(pad);
        // One pass after the loss the race must already stand still.
        if (n == 21)
            QVERIFY(paused());
        if (n == 30)
            again = pads.AttachVirtual("Test Pad", true);
        // Thirty passes after the controller came back: the player has to resume the race, and the
        // speed set before the loss is kept.
        if (n == 60) {
            QVERIFY2(paused(), "reconnecting resumed the race");
            QCOMPARE(f->VBar->Position(), 9);
            d.Stop();
        }
    });
    QCOMPARE(pads.Connected(), 1);
    QVERIFY(again >= 0);
}

void GamepadTest::lostAndBackInAPause()
{
    int again = -1;
    race([&](RaceDriver& d, int n) {
        if (n == 1)
            pads.SetVirtualButton(pad, B::Up, true);
        // Paused by the player this time, so that the loss at pass 14 meets a race already paused
        // and must not toggle it back on.
        if (n == 10) {
            pads.SetVirtualButton(pad, B::Up, false);
            pads.SetVirtualButton(pad, B::Start, true);
        }
        if (n == 12)
            pads.SetVirtualButton(pad, B::Start, false);
        if (n == 14) {
            QVERIFY(paused());
            pads.DetachVirtual(pad);
        }
        if (n == 20) {
            QVERIFY2(paused(), "losing the controller in a pause resumed the race");
            again = pads.AttachVirtual("Test Pad", true);
        }
        // The new controller is used by its new id from here on; pressing Start on it both resumes
        // the race and makes it the steering one.
        if (n == 30) {
            QVERIFY2(paused(), "reconnecting resumed the race");
            pads.SetVirtualButton(again, B::Start, true);
        }
        if (n == 32)
            pads.SetVirtualButton(again, B::Start, false);
        if (n == 34) {
            QVERIFY2(!paused(), "Start on the controller plugged in again did not go on");
            QCOMPARE(control().Steerer(), again);
            d.Stop();
        }
    });
    QVERIFY(again >= 0);
    QCOMPARE(pads.Connected(), 1);
}

void GamepadTest::othersComingAndGoingChangeNothing()
{
    int other = -1;
    race([&](RaceDriver& d, int n) {
        // The stick is held over for the whole race, so this controller steers throughout, while
        // the other comes and goes without a button pressed.
        if (n == 1)
            pads.SetVirtualAxis(pad, TPadAxis::LeftX, 1.0);
        if (n == 5)
            other = pads.AttachVirtual("Other Pad", false);
        if (n == 15)
            pads.DetachVirtual(other);
        if (n == 30) {
            QVERIFY(!paused());
            QCOMPARE(control().Steerer(), pad);
            d.Stop();
        }
    });
    QCOMPARE(pads.Connected(), 1);
}

void GamepadTest::lostDuringTheFlashPausesAsTheRaceBegins()
{
    RaceDriver driver(fakes.Clock, f);
    // The controller goes during the flashing before the first pass, when there is no running race
    // to pause yet; the loss must be remembered until there is one.
    driver.OnFlash = [&](int Pause) {
        if (Pause == 3)
            pads.DetachVirtual(pad);
    };
    driver.OnPass = [&](int n) {
        if (n == 3) {
            QVERIFY(paused());
            driver.Stop();
        }
    };
    driver.Install();
    tap(pad, B::Start);
    driver.Uninstall();
    QCOMPARE(driver.Races, 1);
    QCOMPARE(driver.Pass, 3);
}

void GamepadTest::buttonsDuringTheFlashAreNotServed()
{
    f->AngleBar->SetPosition(40);
    RaceDriver driver(fakes.Clock, f);
    // All three are down in the third pause and up in the others, so each is newly pressed while
    // the start still flashes, including Start, which began this race.
    driver.OnFlash = [&](int Pause) {
        for (const B b : {B::Start, B::X, B::Back})
            pads.SetVirtualButton(pad, b, Pause == 3);
    };
    driver.OnPass = [&](int n) {
        // Beginning a race zeroes the angle, so it is set again here; an X kept from the flashing
        // and served late would then show as 0.
        if (n == 1)
            f->AngleBar->SetPosition(40);
        // By now a late Start would have paused the race and a late Back opened the menu.
        if (n == 5) {
            QVERIFY(!paused());
            QCOMPARE(f->AngleBar->Position(), 40);
            QVERIFY(!QApplication::activePopupWidget());
            driver.Stop();
        }
    };
    driver.Install();
    tap(pad, B::Start);
    driver.Uninstall();
    QCOMPARE(driver.Races, 1);
}

void GamepadTest::twoControllersAtOnce()
{
    const int second = attach("Second Pad", false);
    QCOMPARE(pads.Connected(), 2);
    race([&](RaceDriver& d, int n) {
        // The second controller has the stick up for passes 1 to 11 and the first holds Right for
        // passes 11 to 21: ten positions each, on different sliders.
        if (n == 1)
            pads.SetVirtualAxis(second, TPadAxis::LeftY, -1.0);
        if (n == 11) {
            pads.SetVirtualAxis(second, TPadAxis::LeftY, 0);
            pads.SetVirtualButton(pad, B::Right, true);
        }
        if (n == 21)
            pads.SetVirtualButton(pad, B::Right, false);
        if (n == 25) {
            QCOMPARE(f->VBar->Position(), 10);
            QCOMPARE(f->AngleBar->Position(), 10);
            QCOMPARE(control().Steerer(), pad);
            // The second controller steered earlier but not last, so losing it must not pause the
            // race; losing the first, four lines of script later, must.
            pads.DetachVirtual(second);
        }
        if (n == 30) {
            QVERIFY2(!paused(), "the controller that steered last is still there");
            pads.DetachVirtual(pad);
        }
        if (n == 32) {
            QVERIFY(paused());
            d.Stop();
        }
    });
}

void GamepadTest::rumbleOnAContact_data()
{
    QTest::addColumn<bool>("vibration");
    QTest::addColumn<bool>("rumbles");
    QTest::newRow("switch on") << true << true;
    QTest::newRow("switch off") << false << false;
}

void GamepadTest::rumbleOnAContact()
{
    QFETCH(bool, vibration);
    QFETCH(bool, rumbles);
    settings->SetVibration(vibration);
    // Started with the controller's Start, straight left at full speed into the Start gate's left post.
    int rumblesBefore = -1;
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int n) {
        if (n == 1) {
            f->Heading = ExtendedPi;
            f->VBar->SetPosition(100);
        }
        // The beep marks the contact. Until then the count of rumbles is noted at each pass, and
        // at the first pass after it the race stops.
        if (fakes.Sound.Beeps == 0)
            rumblesBefore = pads.RumblesAsked(pad);
        else
            driver.Stop();
    };
    driver.Install();
    tap(pad, B::Start);
    driver.Uninstall();
    // Without this check the row with the switch off would pass even if the bug had touched
    // nothing.
    QVERIFY2(fakes.Sound.Beeps > 0, "no contact");
    QCOMPARE(rumblesBefore, 0);
    QCOMPARE(pads.RumblesAsked(pad) > 0, rumbles);
}

void GamepadTest::vibrationSwitchOnlyWithRumble_data()
{
    QTest::addColumn<bool>("rumbles");
    QTest::newRow("a controller that can rumble") << true;
    QTest::newRow("one that cannot") << false;
}

void GamepadTest::vibrationSwitchOnlyWithRumble()
{
    QFETCH(bool, rumbles);
    // The controller from init can rumble and would bring the Vibration item into the menu by
    // itself, so it has to go first.
    detach(pad);
    QCOMPARE(pads.Connected(), 0);
    pad = attach("Plain Pad", rumbles);
    QStringList seen;
    WhenPopup([&] {
        seen = PopupTexts();
        // OpenMenu() waits until the menu is closed, so it is closed from inside once its items
        // are noted.
        QApplication::activePopupWidget()->close();
    });
    f->OpenMenu();
    QCOMPARE(seen.contains("Vibration"), rumbles);
    // Shows that a menu was really read: an empty list would also lack Vibration.
    QVERIFY(seen.contains("Sound"));
}

void GamepadTest::connectingIsAnnouncedOnce()
{
    // QAccessible::isActive() answers from this platform switch, and code may skip its
    // announcements while it is off. It is turned on only for the two events and off again before
    // the comparison.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    const int other = attach("Announced Pad", false);
    detach(other);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    // The whole list is compared, so a repeated announcement, a wrong order or any other name
    // change fails as well.
    QCOMPARE(namesHeard, (std::vector<QString>{"Controller connected: Announced Pad", "Controller disconnected: Announced Pad"}));
}

QTEST_MAIN(GamepadTest)
#include "test_gamepad.moc"
