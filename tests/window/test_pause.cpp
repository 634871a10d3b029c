// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QMenu>
#include "PlayerSettings.h"
#include "RacePause.h"
#include "RecordStore.h"
#include "SoundSwitch.h"
#include "U_Tarnwick2.h"
#include "game_support.h"
#include "popups.h"

namespace {
constexpr WORD P = 0x50;

// A click that waits in the message queue, as a player's click does while the program is busy.
void PostClick(QWidget* W)
{
    // The click lands in the middle of W. postEvent takes ownership of the events and returns
    // before they are delivered. The release names the left button as its cause but NoButton as
    // the state, since no button is down afterwards.
    const QPointF p(W->width() / 2.0, W->height() / 2.0);
    const QPointF g = W->mapToGlobal(p);
    QCoreApplication::postEvent(W, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(W, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Goes straight to W, whatever has the focus; the press and the release are delivered in that
// order.
void PostKey(QWidget* W, Qt::Key Key)
{
    QCoreApplication::postEvent(W, new QKeyEvent(QEvent::KeyPress, Key, Qt::NoModifier));
    QCoreApplication::postEvent(W, new QKeyEvent(QEvent::KeyRelease, Key, Qt::NoModifier));
}

}

// Runs races on a fake clock and acts on them from inside the driver's hooks: OnFlash is called in
// the pauses of the start flash, OnPass in each pass of the race. A hook presses keys, opens the
// menu or posts events at a chosen pass and notes what it sees; most checks follow once Run has
// returned. Each test gets its own window, settings and driver from init, and cleanup takes the
// window down and fails the test if the settings reported anything.
class PauseTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    // Built anew for each test, so that pass numbers, race count and sleep log start afresh.
    std::optional<RaceDriver> driver;
    QTemporaryDir dir;
    // The window holds a plain pointer to this object, so it has to stay in place until the window
    // is closed.
    std::optional<TPlayerSettings> settings;
    QStringList warnings;

    // Key is a copy, so the handler's change to it is lost here. Tests that ask whether a key was
    // swallowed call FormKeyDown with a variable of their own.
    void press(WORD Key, TShiftState Shift = 0) { f->FormKeyDown(f, Key, Shift); }
    // Right-clicks the background at (700, 200); While runs inside the menu's own loop before Choose is taken.
    QStringList rightClick(const QString& Choose, const std::function<void()>& While = {})
    {
        return RightClickMenu(f->Handle(), Background, Choose, While);
    }
    // Three signs have to agree: the pause itself, the message on the window and a race clock that
    // has stopped running.
    bool heldStill() const { return f->RacePause().Paused() && f->MsgLbl->Caption() == "Paused" && !f->RaceClock->running(); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // The directory is shared by the tests of this class, so a sound or ghost choice saved by
        // one would otherwise be loaded by the next.
        QFile::remove(dir.filePath("settings.ini"));
        warnings.clear();
        settings.emplace(dir.path(), [this](const QString& Line) { warnings << Line; });
        settings->Load();
        // Set to zero before the window opens, because making the timer panel clicks.
        fakes.Sound.Beeps = 0;
        fakes.Sound.Clicks = 0;
        QVERIFY(OpenShownGame(f));
        f->Settings = &*settings;
        driver.emplace(fakes.Clock, f);
        driver->Limit = 1500;
    }
    void cleanup()
    {
        // The driver works on the window and the clock, so it goes first. The warnings are
        // compared last, which includes any that closing brings.
        driver.reset();
        CloseGame(fakes, f);
        QCOMPARE(warnings, QStringList());
    }

    void pauseHoldsTheRaceAndResumesWithoutAJump();
    void menuPausesTheRaceBeforeItsLoop();
    void keysWhilePaused_data();
    void keysWhilePaused();
    void releasesClearTheStepsWhilePaused();
    void pNeedsARunningRace();
    void raceEndsFromAPause_data();
    void raceEndsFromAPause();
    void sound_data();
    void sound();
    void soundSwitchInTheMenu();
    void menuItemsInAndOutOfARace_data();
    void menuItemsInAndOutOfARace();
};

// The held time must vanish from both the bug's path and the clock. Three seconds at 100 pixels
// per second would be a jump of 300 pixels if the first pass after the pause counted them.
void PauseTest::pauseHoldsTheRaceAndResumesWithoutAJump()
{
    // Straight up at 100 pixels per second: a pixel per 10 ms pass. Paused at pass 25 for 3 s (300 passes).
    int topAtPause = 0;
    QString distanceAtPause;
    int topAfter = 0;
    bool still = true;
    driver->OnPass = [&](int n) {
        if (n == 1)
            f->VBar->SetPosition(100);
        if (n == 25) {
            press(P);
            topAtPause = f->Body->Top();
            distanceAtPause = f->DistanceLbl->Caption();
        }
        // Gathers the result over passes 26 to 325 in one flag, checked after Run. The speed
        // slider has to keep its 100, as the race goes on with it.
        if (n > 25 && n <= 325)
            still = still && heldStill() && f->Body->Top() == topAtPause && f->DistanceLbl->Caption() == distanceAtPause
                    && f->VBar->Position() == 100;
        if (n == 325)
            press(P);
        if (n == 326) {
            topAfter = f->Body->Top();
            QVERIFY(!f->RacePause().Paused());
            QCOMPARE(f->MsgLbl->Caption(), QString());
            QVERIFY(f->RaceClock->running());
            QCOMPARE(int(f->RaceClock->nextTickMs()), 750);     // 0.25 s counted before the pause: 0.75 s to the next whole second
        }
        if (n == 400) {
            f->RaceClock->TimerTick(nullptr);     // 4.0 s since Start, 3 s of them held: one second counted
            driver->Stop();
        }
    };
    driver->Run();
    QVERIFY2(still, "something moved during the pause");
    QCOMPARE(topAtPause - topAfter, 1);     // the first pass after covers its own 10 ms only
    QCOMPARE(f->RaceClock->Caption(), QString("00:02"));
    // The race ran until the hook stopped it at pass 400 and did not end during the pause.
    QCOMPARE(driver->Pass, 400);
}

// Opens the menu twice in one race. At pass 10 it is closed without a choice and the race stays
// paused; at pass 20 Pause is chosen and the race goes on.
void PauseTest::menuPausesTheRaceBeforeItsLoop()
{
    QStringList offered, again;
    bool pausedInMenu = false;
    int topAtMenu = 0, topAfter = 0;
    driver->OnPass = [&](int n) {
        if (n == 1)
            f->VBar->SetPosition(100);
        if (n == 10) {
            topAtMenu = f->Body->Top();
            offered = rightClick({}, [&] {
                // Read while the menu is open, so it shows that the pause came before the menu's
                // loop and not after it.
                pausedInMenu = heldStill();
                fakes.Clock.Advance(5);     // the player looks at the menu for five seconds
            });
        }
        if (n == 20) {
            QVERIFY(heldStill());     // closing the menu leaves the race paused
            QCOMPARE(f->Body->Top(), topAtMenu);
            again = rightClick("Pause", [&] { fakes.Clock.Advance(5); });
        }
        if (n == 21) {
            topAfter = f->Body->Top();
            driver->Stop();
        }
    };
    driver->Run();
    // Opened, the menu has paused the race, and its Pause is ticked; so it stays until Pause is chosen again.
    QCOMPARE(offered, (QStringList{"Pause (checked)", "Sound (checked)"}));
    QCOMPARE(again, offered);
    QVERIFY2(pausedInMenu, "the race ran on under the menu");
    // The two menus took ten seconds of the fake clock, worth 1000 pixels at this speed, yet the
    // bug moved just the one pixel of its own 10 ms pass.
    QCOMPARE(topAtMenu - topAfter, 1);
    QCOMPARE(f->MsgLbl->Caption(), QString());
}

// Rows with false are keys the paused race swallows without acting on them, among them Ctrl+P,
// which does not resume. Those with true are left unchanged for whoever handles them next.
void PauseTest::keysWhilePaused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("passes");     // on to the controls and other handlers, as ever
    QTest::newRow("Up") << 0x26 << 0 << false;
    QTest::newRow("Down") << 0x28 << 0 << false;
    QTest::newRow("Left") << 0x25 << 0 << false;
    QTest::newRow("Right") << 0x27 << 0 << false;
    QTest::newRow("Z") << 0x5A << 0 << false;
    QTest::newRow("keypad 5 without Num Lock") << 0x0C << 0 << false;
    QTest::newRow("Page Up") << 0x21 << 0 << false;
    QTest::newRow("Ctrl+P") << 0x50 << int(ssCtrl) << false;
    QTest::newRow("Q") << 0x51 << 0 << false;
    QTest::newRow("Ctrl+Q") << 0x51 << int(ssCtrl) << true;
    QTest::newRow("F1") << 0x70 << 0 << true;
    QTest::newRow("Space") << 0x20 << 0 << true;
    QTest::newRow("Return") << 0x0D << 0 << true;
    QTest::newRow("Tab") << 0x09 << 0 << true;
}

void PauseTest::keysWhilePaused()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(bool, passes);
    int keyAfter = -1, angle = 0, speed = 0;
    driver->OnPass = [&](int n) {
        if (n == 1) {
            // Values other than zero, so a key that moved a slider or set it back to the middle
            // would show in the final comparison.
            f->VBar->SetPosition(30);
            f->AngleBar->SetPosition(40);
        }
        if (n == 3)
            press(P);
        if (n == 4) {
            // FormKeyDown takes the key by reference and sets it to 0 when it swallows it; k keeps
            // that answer.
            WORD k = WORD(key);
            f->FormKeyDown(f, k, TShiftState(shift));
            keyAfter = k;
        }
        // Four passes after the key, so a step it had wrongly set would have had time to move a
        // slider.
        if (n == 8) {
            QVERIFY(heldStill());
            QCOMPARE(f->TurnStep, 0);
            QCOMPARE(f->SpeedStep, 0);
            angle = f->AngleBar->Position();
            speed = f->VBar->Position();
            driver->Stop();
        }
    };
    driver->Run();
    QCOMPARE(keyAfter, passes ? key : 0);
    QCOMPARE(angle, 40);
    QCOMPARE(speed, 30);
}

// Up is pressed in pass 1, held into the pause and released during it. If that release were lost,
// the speed would climb again after pass 11, by one a pass, and read 13 instead of 4 in pass 20.
void PauseTest::releasesClearTheStepsWhilePaused()
{
    int speedWhilePaused = 0, speedAfter = 0;
    driver->OnPass = [&](int n) {
        if (n == 1)
            press(0x26);     // Up held
        if (n == 5)
            press(P);        // Up is still down: its step waits with the race
        if (n == 10) {
            speedWhilePaused = f->VBar->Position();
            WORD up = 0x26;
            f->FormKeyUp(f, up, 0);
        }
        if (n == 11)
            press(P);
        if (n == 20) {
            speedAfter = f->VBar->Position();
            driver->Stop();
        }
    };
    driver->Run();
    QCOMPARE(speedWhilePaused, 4);     // passes 1..4 raised it, the paused ones did not
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(speedAfter, 4);
}

// P outside a running race does nothing and the key is passed on unchanged. During the flash it is
// tried in two ways: a direct call in pause 2, and a queued event in pause 4 that waits until
// messages are processed again.
void PauseTest::pNeedsARunningRace()
{
    WORD k = P;
    f->FormKeyDown(f, k, 0);     // no race
    QCOMPARE(int(k), int(P));
    QVERIFY(!f->RacePause().Paused());
    bool pausedAtFirstPass = true;
    driver->OnFlash = [&](int n) {
        if (n == 2)
            press(P);     // the flash cannot be paused
        if (n == 4)
            QCoreApplication::postEvent(f->Handle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier));
    };
    driver->OnPass = [&](int n) {
        // The queued P has been served by now if the set-up processed it, so a race that took it
        // would start out paused.
        if (n == 1)
            pausedAtFirstPass = f->RacePause().Paused() || f->MsgLbl->Caption() == "Paused";
        if (n == 2)
            driver->Stop();
    };
    driver->Run();
    QVERIFY(!pausedAtFirstPass);
    QCOMPARE(driver->Pass, 2);
    WORD after = P;
    f->FormKeyDown(f, after, 0);     // the race is over
    QVERIFY(!f->RacePause().Paused());
}

// Start on a paused race ends that race and begins another: five passes, then the six pauses of a
// new flash, then two passes. The other rows end with the five passes of the first race.
void PauseTest::raceEndsFromAPause_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("sleeps");     // of the clock, from the first pass on: 'F' a flash pause, 'P' a pass
    QTest::newRow("Reset clicked") << "reset" << "PPPPP";
    QTest::newRow("Return on Reset") << "return on reset" << "PPPPP";
    QTest::newRow("Start clicked") << "start" << "PPPPPFFFFFFPP";
    QTest::newRow("Space on Start") << "space on start" << "PPPPPFFFFFFPP";
    QTest::newRow("resized") << "resize" << "PPPPP";
    QTest::newRow("closed") << "close" << "PPPPP";
}

void PauseTest::raceEndsFromAPause()
{
    QFETCH(QString, how);
    QFETCH(QString, sleeps);
    QWidget* window = f->Handle();
    int passesOfFirst = 0;
    driver->OnPass = [&](int n) {
        // The second race must not inherit the pause or its message. It is stopped in its pass 2,
        // which gives the last two P in the log.
        if (driver->Races == 2) {
            QVERIFY(!f->RacePause().Paused());
            QCOMPARE(f->MsgLbl->Caption(), QString());
            if (n == 2)
                driver->Stop();
            return;
        }
        passesOfFirst = n;
        if (n == 1)
            f->VBar->SetPosition(100);
        if (n == 3)
            press(P);
        if (n != 5)
            return;     // posted now, served by this pass's message processing
        if (how == "reset")
            PostClick(f->ResetBtn->Handle());
        if (how == "start")
            PostClick(f->StartBtn->Handle());
        if (how.startsWith("return") || how.startsWith("space")) {
            QWidget* button = how.endsWith("reset") ? f->ResetBtn->Handle() : f->StartBtn->Handle();
            // Key events for a button are posted to it directly, but it is given the focus too, as
            // it would have when a player uses the keyboard.
            button->setFocus(Qt::OtherFocusReason);
            PostKey(button, how.startsWith("return") ? Qt::Key_Return : Qt::Key_Space);
        }
        if (how == "resize")
            window->resize(window->width() + 40, window->height() + 30);
        // Queued, so the window closes when messages are processed and not in the middle of this
        // hook.
        if (how == "close")
            QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    };
    driver->Run();
    // Cuts off the flash of the first race, so the log starts at its first pass.
    const QString log = driver->Log.mid(FlashPauses);
    QCOMPARE(log, sleeps);
    QCOMPARE(passesOfFirst, 5);     // the paused pass that served it was the last
    QVERIFY(!f->RacePause().Paused());
    QCOMPARE(f->Tag(), 1);
    if (how == "close") {
        QVERIFY(!window->isVisible());
    } else {
        QVERIFY(!f->RaceClock->paused());     // stopped and set to zero by Reset
        QCOMPARE(f->MsgLbl->Caption(), QString());
        // In the Start rows this is read after the second race, in which the hook sets no slider,
        // so the bug is still at home.
        QCOMPARE(f->Body->Left(), f->BodyHome.X);
        QCOMPARE(f->Body->Top(), f->BodyHome.Y);
    }
}

void PauseTest::sound_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void PauseTest::sound()
{
    QFETCH(bool, on);
    // The click comes while the window is being made, so the window from init is closed, the
    // setting and the switch are put in place, and a new window is opened under them.
    CloseGame(fakes, f);
    settings->SetSound(on);
    fakes.Sound.Clicks = 0;
    const TSoundSwitch sound(*settings);
    QVERIFY(OpenShownGame(f));
    QCOMPARE(fakes.Sound.Clicks, on ? 1 : 0);     // the timer panel's one click as it is made
    driver->OnPass = [&](int n) {
        if (n == 1) {
            f->VBar->SetPosition(100);
            fakes.Clock.Advance(20);     // 2000 pixels up: far out of the play area, a beep
        }
        if (n == 2)
            driver->Stop();
    };
    driver->Run();
    QCOMPARE(fakes.Sound.Beeps, on ? 1 : 0);
    // The same count as before the race: running it adds no further click.
    QCOMPARE(fakes.Sound.Clicks, on ? 1 : 0);
    CloseGame(fakes, f);     // before the switch goes
    // cleanup closes a window, so there has to be one again.
    QVERIFY(OpenShownGame(f));
}

// Turns sound off between races and on again from the menu of a race. The bug is sent out of the
// play area once in each state, and a single beep must come of it.
void PauseTest::soundSwitchInTheMenu()
{
    const TSoundSwitch sound(*settings);
    QCOMPARE(rightClick({}), (QStringList{QString::fromUtf8("Race a friend's lap…"), "Sound (checked)", "Race against your best lap"}));     // no best laps in this window
    rightClick("Sound");
    QVERIFY(!settings->Sound());
    // A second object reads the same directory, which shows that the menu's choice was saved at
    // once and not just kept in memory.
    TPlayerSettings reread(dir.path());
    reread.Load();
    QVERIFY(!reread.Sound());
    driver->OnPass = [&](int n) {
        if (n == 1) {
            f->VBar->SetPosition(100);
            fakes.Clock.Advance(20);
        }
        if (n == 2)
            QCOMPARE(rightClick("Sound"), (QStringList{"Pause (checked)", "Sound"}));     // on again, in the race's menu
        // Opening the menu paused the race and choosing Sound did not resume it, so P is needed
        // before the bug can move again.
        if (n == 3)
            press(P);
        if (n == 4) {
            f->VBar->SetPosition(100);
            fakes.Clock.Advance(20);
            // Read before this pass moves the bug, so it shows that leaving the play area in pass
            // 1 was silent; the one beep counted at the end comes from here on.
            QCOMPARE(fakes.Sound.Beeps, 0);
        }
        if (n == 6)
            driver->Stop();
    };
    driver->Run();
    QVERIFY(settings->Sound());
    QCOMPARE(fakes.Sound.Beeps, 1);
}

void PauseTest::menuItemsInAndOutOfARace_data()
{
    QTest::addColumn<QString>("when");     // idle, flash, race, paused (by P), after (a race stopped)
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("ghost");
    QTest::addColumn<QStringList>("items");
    const QString show = QString::fromUtf8("Best laps…"), forget = QString::fromUtf8("Forget best laps…");
    const QString race = "Race against your best lap";
    const QString share = QString::fromUtf8("Export best lap…"), friendLap = QString::fromUtf8("Race a friend's lap…");
    QTest::newRow("between races") << "idle" << true << false << QStringList{show, forget, share, friendLap, "Sound (checked)", race};
    QTest::newRow("between races, switches turned") << "idle" << false << true
                                                    << QStringList{show, forget, share, friendLap, "Sound", race + " (checked)"};
    QTest::newRow("the start flash: no menu") << "flash" << true << true << QStringList{};
    // The open menu pauses the race, so its Pause is ticked; the ghost is chosen between races only.
    QTest::newRow("a race") << "race" << true << true << QStringList{"Pause (checked)", "Sound (checked)"};
    QTest::newRow("a race, sound off") << "race" << false << false << QStringList{"Pause (checked)", "Sound"};
    QTest::newRow("a race paused with P") << "paused" << true << false << QStringList{"Pause (checked)", "Sound (checked)"};
    QTest::newRow("after a race") << "after" << true << true << QStringList{show, forget, share, friendLap, "Sound (checked)", race + " (checked)"};
}

void PauseTest::menuItemsInAndOutOfARace()
{
    QFETCH(QString, when);
    QFETCH(bool, sound);
    QFETCH(bool, ghost);
    QFETCH(QStringList, items);
    TRecordStore records(dir.path());
    records.Load();
    f->Records = &records;
    settings->SetSound(sound);
    settings->SetGhost(ghost);
    // A marker that no menu returns. It tells "no menu came up", an empty list, from "the hook did
    // not ask".
    QStringList offered{"not asked"};
    driver->OnFlash = [&](int n) {
        if (when == "flash" && n == 2)
            offered = rightClick({});
    };
    // For "paused", P comes in pass 2 and the menu in pass 3; for "race", the menu itself does the
    // pausing. Passes go on while the race is held, so the stop in pass 4 is still reached.
    driver->OnPass = [&](int n) {
        if (n == 2 && when == "paused")
            press(P);
        if (n == 3 && (when == "race" || when == "paused"))
            offered = rightClick({});
        if (n == 4)
            driver->Stop();
    };
    if (when != "idle")
        driver->Run();
    if (when == "idle" || when == "after")
        offered = rightClick({});
    // The store is a local of this test, so the window lets go of it before the compare, which
    // returns early when it fails.
    f->Records = nullptr;
    QCOMPARE(offered, items);
}

QTEST_MAIN(PauseTest)
#include "test_pause.moc"
