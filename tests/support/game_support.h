// SPDX-License-Identifier: MIT
#pragma once
#include <cmath>
#include <functional>
#include <vector>
#include <QtTest>
#include "U_Tarnwick2.h"
#include "test_support.h"

// Shows the game window offscreen and waits for its first size and paint; false when it never appears.
[[nodiscard]] inline bool ShowGame(TForm1* Form)
{
    Form->Show();
    if (!QTest::qWaitForWindowExposed(Form->Handle()))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// Shown and active, as the keyboard needs it.
[[nodiscard]] inline bool ActivateGame(TForm1* Form)
{
    if (!ShowGame(Form))
        return false;
    Form->Handle()->activateWindow();
    return QTest::qWaitForWindowActive(Form->Handle());
}

// The game window created and shown.
[[nodiscard]] inline bool OpenShownGame(TForm1*& Form)
{
    Form = new TForm1(nullptr);
    return ShowGame(Form);
}

// Gives the window a new outer size and lets the toolkit deliver the resize; false when it never arrives.
[[nodiscard]] inline bool ResizeOuter(TForm1* Form, int Width, int Height)
{
    const int frameWidth = Form->Width() - Form->ClientWidth(), frameHeight = Form->Height() - Form->ClientHeight();
    Form->Handle()->resize(Width - frameWidth, Height - frameHeight);
    if (!QTest::qWaitFor([&] { return Form->ClientWidth() == Width - frameWidth && Form->ClientHeight() == Height - frameHeight; }))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// A game window of its own with the fakes installed, created and not yet shown; freed at the end.
struct GameWindow {
    ScopedFakes fakes;
    TForm1* f = new TForm1(nullptr);
    GameWindow() = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() { delete f; }
    [[nodiscard]] bool Show() { return ShowGame(f); }
    [[nodiscard]] bool Activate() { return ActivateGame(f); }
    TWinControl* Focusable(const QString& Name) const { return dynamic_cast<TWinControl*>(f->FindComponent(Name)); }
    // The widget that takes the focus for a control: the radio group's checked item.
    QWidget* FocusTarget(const QString& Name) const
    {
        if (Name == "BugSizeGrp")
            return f->BugSizeGrp->ItemButton(f->BugSizeGrp->ItemIndex());
        return Focusable(Name)->Handle();
    }
};

inline void CloseGame(ScopedFakes& Fakes, TForm1*& Form)
{
    Fakes.Clock.OnSleep = nullptr;
    delete Form;
    Form = nullptr;
}

inline constexpr int FlashPauses = 6;    // three blinks, on and off

// Races the game on the fake clock: each pause of the start flash and each pass calls its script, and a race
// that runs past the pass limit is stopped and fails the test.
class RaceDriver {
public:
    std::function<void(int Pause)> OnFlash;    // pause 1..FlashPauses of the race's flash
    std::function<void(int Pass)> OnPass;      // pass 1.. of the race now running, after its sleep
    int Limit = 4000;
    int Pass = 0;                  // passes of the race now running, or of the last one
    int Races = 0;                 // flashes begun
    bool LimitReached = false;
    QString Log;                   // 'F' per flash pause, 'P' per pass
    std::vector<DWORD> FlashSleeps;   // each flash pause as asked of the clock, ms

    RaceDriver(FakeClock& Clock, TForm1*& Form) : clock(Clock), form(Form) {}
    ~RaceDriver() { Uninstall(); }
    RaceDriver(const RaceDriver&) = delete;
    RaceDriver& operator=(const RaceDriver&) = delete;

    // Clicks Start in code, or starts the race as Begin does, and returns when the race has ended.
    void Run(const std::function<void()>& Begin = {})
    {
        Install();
        if (Begin)
            Begin();
        else
            form->StartBtnClick(form->StartBtn);
        Uninstall();
    }
    // Scripts every sleep from now on, for races started by events the test sends.
    void Install()
    {
        clock.OnSleep = [this] { Sleep(); };
    }
    void Uninstall() { clock.OnSleep = nullptr; }
    void Stop() { form->SetTag(1); }

private:
    FakeClock& clock;
    TForm1*& form;
    int flashPauses = 0;

    void Sleep()
    {
        QVERIFY2(form->RaceDepth() <= 1, "a race runs inside another");
        if (form->Flashing) {
            const int n = flashPauses++ % FlashPauses + 1;
            if (n == 1) {
                ++Races;
                Pass = 0;
            }
            Log += 'F';
            FlashSleeps.push_back(clock.LastSleep);
            if (OnFlash)
                OnFlash(n);
            return;
        }
        Log += 'P';
        if (++Pass > Limit) {
            if (!LimitReached)
                QTest::qFail("the race ran past its pass limit", __FILE__, __LINE__);
            LimitReached = true;
            Stop();
            return;
        }
        if (OnPass)
            OnPass(Pass);
    }
};

// A place of the bug body's centre on the course, in the window's pixels at scale 1.
struct Point { long double X, Y; };

inline constexpr Point EasyHome{532, 374};     // the Easy body's centre at home
// A clean Easy lap from home: through the Start, top, right and bottom gates clockwise and over the End line.
inline const std::vector<Point> CleanLapCourse{{532, 87},  {790, 87},  {1026, 250}, {1026, 330},
                                               {900, 597}, {790, 597}, {534, 500},  {534, 420}};

// One pass that carries the body's centre from At to To in a straight line at full speed, heading that way.
inline void JumpPass(TForm1* Form, FakeClock& Clock, Point& At, Point To)
{
    const long double dx = To.X - At.X, dy = To.Y - At.Y;
    Form->Heading = std::atan2(-dy, dx);
    Form->VBar->SetPosition(100);
    Form->AngleBar->SetPosition(0);
    Clock.Advance(double(std::sqrt(dx * dx + dy * dy) / 100 - 0.01L));     // the pass's own 10 ms come on top
    At = To;
}

// Pass N of the clean lap, the same on the fake clock each time: pass 1 stands at home for HomeSeconds more, passes
// 2 to 9 jump from gate to gate, the last over the End line. At follows the bug (EasyHome at the start).
inline void CleanLapPass(TForm1* Form, FakeClock& Clock, Point& At, int N, double HomeSeconds = 0)
{
    if (N == 1)
        Clock.Advance(HomeSeconds);
    if (N >= 2 && size_t(N - 2) < CleanLapCourse.size())
        JumpPass(Form, Clock, At, CleanLapCourse[size_t(N - 2)]);
}
