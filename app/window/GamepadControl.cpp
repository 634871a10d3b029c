// SPDX-License-Identifier: MIT
#include "GamepadControl.h"
#include <cmath>
#include <cstdio>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>
#include "Language.h"
#include "RacePause.h"
#include "controls.h"
#include "form.h"
#include "accessible.h"

namespace {
constexpr int IdlePollMs = TGamepads::IdlePumpMs;
constexpr const char* ScriptVariable = "TARNWICK_GAMEPAD_SCRIPT";     // the real-window test's scripted controller

bool Direction(TPadButton B)
{
    return B == TPadButton::Up || B == TPadButton::Down || B == TPadButton::Left || B == TPadButton::Right;
}

bool Forward(TPadButton B) { return B == TPadButton::Down || B == TPadButton::Right; }

// Callers make sure of a direction first, either by Direction or by held, which takes nothing
// else: the default answers Right for any other button too.
WORD ArrowOf(TPadButton B)
{
    switch (B) {
    case TPadButton::Up: return vk::Up;
    case TPadButton::Down: return vk::Down;
    case TPadButton::Left: return vk::Left;
    default: return vk::Right;
    }
}

// A key pressed and released on a widget, as the keyboard sends it.
void Key(QWidget* To, Qt::Key K, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, K, Modifiers);
    QApplication::sendEvent(To, &press);
    QKeyEvent release(QEvent::KeyRelease, K, Modifiers);
    QApplication::sendEvent(To, &release);
}

// Slider positions per pass for a stick's deflection: none inside the dead zone, then growing evenly to one, the keys'.
double Rate(double Deflection)
{
    // Measured from the dead zone's edge and stretched to the travel left, so the rate starts at
    // zero there instead of jumping. With a zone of 0.25, a deflection of 0.625 gives (0.625 -
    // 0.25) / 0.75 = 0.5, and -1 gives -1; 0.2 comes out negative and counts as none.
    const double beyond = (std::fabs(Deflection) - TGamepadControl::DeadZone) / (1 - TGamepadControl::DeadZone);
    return beyond <= 0 ? 0 : std::copysign(std::min(beyond, 1.0), Deflection);
}

int Owed(double& Carry, double Rate)
{
    // A stick back at rest forgets its fraction; otherwise the next push would begin with a
    // leftover, perhaps from the other direction.
    if (Rate == 0) {
        Carry = 0;
        return 0;
    }
    Carry += Rate;
    const int whole = int(std::trunc(Carry));
    Carry -= whole;
    return whole;
}
}

TGamepadControl::TGamepadControl(TPadWindow Window, TGamepads& Pads) : window(std::move(Window)), pads(Pads)
{
    timer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        // Serve restarts this clock whoever calls it, so a tick less than 8 ms after a race pass
        // does nothing. Before the first Serve the clock is invalid, and the tick must serve.
        if (!served.isValid() || served.elapsed() >= ActivePollMs / 2)     // a race's pass serves them already
            Serve();
    });
}

void TGamepadControl::Start()
{
    // A scripted controller is never plugged in, so waiting for one would wait forever: with the
    // variable set, the pads are started at once.
    if (pads.Started() || !qEnvironmentVariableIsEmpty(ScriptVariable)) {
        if (pads.Start())
            Started();
    } else {
        pads.StartWhenPlugged([this] { Started(); });
    }
}

void TGamepadControl::Started()
{
    // The running timer marks that this was done. A second run would attach another scripted
    // controller and restart the script's clock.
    if (timer.isActive())
        return;
    // A script that can't be read leaves scripted at -1, and RunScript then does nothing; real
    // controllers are served all the same.
    if (const QByteArray path = qgetenv(ScriptVariable); !path.isEmpty()) {
        script = ReadPadScript(QString::fromLocal8Bit(path));
        if (!script.Why.isEmpty())
            std::fprintf(stderr, "tarnwick: the controller script %s %s\n", path.constData(), qPrintable(script.Why));
        else
            scripted = pads.AttachVirtual("Scripted Controller", true);
        stepClock.start();
    }
    Interval();
    timer.start();
}

void TGamepadControl::Interval()
{
    const int ms = pads.Connected() > 0 ? ActivePollMs : IdlePollMs;
    // Setting the interval of a running QTimer starts its wait afresh, and Serve comes here each
    // time, so it is set only when it changes.
    if (timer.interval() != ms)
        timer.setInterval(ms);
}

void TGamepadControl::Serve()
{
    // The script moves its controller before Pump, so that what it did can be among the events
    // taken below. The interval comes last, when connections and losses have been counted.
    served.start();
    RunScript();
    pads.Pump();
    while (const std::optional<TPadEvent> e = pads.Next())
        Act(*e);
    Interval();
}

void TGamepadControl::Pass()
{
    Serve();
    // A loss noted during the set-up could not pause anything then; the first pass that finds the
    // race pausable does it. The test below then sees the pause, so nothing is steered in that
    // pass.
    if (steererLost && window.Pause->Pausable()) {
        steererLost = false;
        window.Pause->Pause();
    }
    if (window.Pause->Paused() || !window.Pause->Pausable())
        return;
    if (held) {
        WORD key = ArrowOf(*held);
        window.KeyDown(key);     // a held key's repeat
    }
    Steer();
}

void TGamepadControl::Steer()
{
    int pad = -1;
    double x = 0, y = 0;
    for (const int id : pads.Ids()) {     // the stick pushed furthest steers
        const double px = pads.Axis(id, TPadAxis::LeftX), py = pads.Axis(id, TPadAxis::LeftY);
        // Compared by rate, not raw deflection: sticks inside the dead zone all count 0 and the
        // strict comparison never picks them, leaving pad at -1. Between equal pushes the first
        // one listed stays.
        if (std::max(std::fabs(Rate(px)), std::fabs(Rate(py))) > std::max(std::fabs(Rate(x)), std::fabs(Rate(y)))) {
            pad = id;
            x = px;
            y = py;
        }
    }
    // Called even with no stick pushed, as a rate of 0 is what clears the carries. A stick pushed
    // up reads negative, hence the sign: y = -1 owes one position more speed.
    const int turn = Owed(turnCarry, Rate(x)), speed = Owed(speedCarry, -Rate(y));     // stick up: faster
    // Centred sticks leave the steerer as it was, so a controller that steers by D-pad keeps the
    // race.
    if (pad >= 0)
        steerer = pad;
    if (speed != 0)
        window.Speed->SetPosition(window.Speed->Position() + speed);
    if (turn != 0)
        window.Turn->SetPosition(window.Turn->Position() + turn);
}

void TGamepadControl::Contact()
{
    if (!window.Vibration())
        return;
    for (const int id : pads.Ids())
        if ((steerer < 0 || id == steerer) && pads.CanRumble(id))
            pads.Rumble(id, RumbleStrength, RumbleMs);
}

void TGamepadControl::Announce(const QString& Text)
{
    AnnounceAccessible(window.Form, Text);
}

void TGamepadControl::Lost(int Pad)
{
    const bool started = Pad == starter;
    if (started)
        starter = -1;
    if (Pad == steerer) {
        steerer = -1;
        // Without this Pass would go on repeating the direction of a controller that is gone.
        held.reset();
        if (window.Pause->Pausable())
            window.Pause->Pause();
    } else if (started && window.Starting() && !window.Pause->Pausable()) {
        steererLost = true;     // gone while its race was being set up
    }
}

void TGamepadControl::Act(const TPadEvent& Event)
{
    switch (Event.Kind) {
    case TPadEvent::Connected:
        Announce(GameText("TForm1", "Controller connected: %1").arg(Event.Name));
        return;
    case TPadEvent::Disconnected:
        Announce(GameText("TForm1", "Controller disconnected: %1").arg(Event.Name));
        if (Event.Pad == scripted)
            scripted = -1;
        Lost(Event.Pad);
        return;
    case TPadEvent::Released:
        // Handled ahead of the test for the active application below: a direction held while the
        // player switches to another program must still be let go, or Pass would keep sending its
        // key.
        if (Direction(Event.Button) && window.Pause->Pausable() && !QApplication::activePopupWidget()) {
            held.reset();
            WORD key = ArrowOf(Event.Button);
            window.KeyUp(key);     // any release stops both steps
        }
        return;
    case TPadEvent::Pressed:
        break;
    }
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;     // another program's controller now
    // A popup can be open over a dialog, and a dialog over the race, so the topmost takes the
    // button: popup, then modal dialog, then the race.
    if (QWidget* popup = QApplication::activePopupWidget())
        return ActInPopup(popup, Event.Button);
    if (QWidget* dialog = QApplication::activeModalWidget())
        return ActInDialog(dialog, Event.Button);
    // Tested before Starting, which is also true while a race runs. Any button pressed in the race
    // makes its controller the steerer, even one that has no action here.
    if (window.Pause->Pausable()) {
        steerer = Event.Pad;
        return ActInRace(Event.Button);
    }
    if (window.Starting())
        return;     // the race is being set up: nothing to steer yet
    // A counts as well as Start, since the Space it sends may press a focused button that starts
    // the race. RaceBegins turns the starter into the steerer.
    if (Event.Button == TPadButton::Start || Event.Button == TPadButton::A) {
        starter = Event.Pad;
        steererLost = false;
    }
    ActBetweenRaces(Event.Button);
}

void TGamepadControl::ActInPopup(QWidget* Popup, TPadButton Button)
{
    switch (Button) {
    case TPadButton::Up: Later([Popup] { Key(Popup, Qt::Key_Up); }); break;
    case TPadButton::Down: Later([Popup] { Key(Popup, Qt::Key_Down); }); break;
    case TPadButton::A: Later([Popup] { Key(Popup, Qt::Key_Return); }); break;
    case TPadButton::B: Later([Popup] { Key(Popup, Qt::Key_Escape); }); break;
    default: break;
    }
}

void TGamepadControl::ActInDialog(QWidget* Dialog, TPadButton Button)
{
    // A dialog in which nothing has had the focus gets the key itself. Escape goes to the dialog
    // in any case, whichever control is focused.
    QWidget* focus = Dialog->focusWidget() ? Dialog->focusWidget() : Dialog;
    if (Direction(Button))
        Later([focus, forward = Forward(Button)] { Key(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab); });
    else if (Button == TPadButton::A)
        Later([focus] { Key(focus, Qt::Key_Space); });
    else if (Button == TPadButton::B)
        Later([Dialog] { Key(Dialog, Qt::Key_Escape); });
}

void TGamepadControl::ActInRace(TPadButton Button)
{
    if (Direction(Button)) {
        // One direction is held at a time, the latest replacing the one before. The key is sent
        // directly rather than through Later, so the steering doesn't wait for the event loop.
        held = Button;
        WORD key = ArrowOf(Button);
        window.KeyDown(key);     // whatever has the focus
        return;
    }
    switch (Button) {
    case TPadButton::Start: window.Pause->Toggle(); break;
    case TPadButton::B: Later([this] { window.Reset(); }); break;
    case TPadButton::A: Later([this] { Key(window.Focus(), Qt::Key_Space); }); break;
    case TPadButton::X: Later([this] { Key(window.Focus(), Qt::Key_Z); }); break;
    case TPadButton::Back: Later([this] { window.Menu(); }); break;
    default: break;
    }
}

void TGamepadControl::ActBetweenRaces(TPadButton Button)
{
    if (Direction(Button)) {
        // On the buttons as the arrows: the focus moves in tab order; in the Bug Size group Left and Right choose.
        Later([this, Button] {
            // Looked up when the queued work runs, not at the press: of two quick presses, the
            // second starts from where the first moved the focus.
            QWidget* focus = window.Focus();
            if ((Button == TPadButton::Left || Button == TPadButton::Right) && qobject_cast<QRadioButton*>(focus))
                Key(focus, Button == TPadButton::Right ? Qt::Key_Right : Qt::Key_Left);
            else
                Key(focus, Forward(Button) ? Qt::Key_Tab : Qt::Key_Backtab);
        });
        return;
    }
    switch (Button) {
    case TPadButton::Start: Later([this] { window.Start(); }); break;
    case TPadButton::A: Later([this] { Key(window.Focus(), Qt::Key_Space); }); break;
    case TPadButton::X: Later([this] { Key(window.Focus(), Qt::Key_Z); }); break;
    case TPadButton::Back: Later([this] { window.Menu(); }); break;
    default: break;
    }
}

void TGamepadControl::Later(std::function<void()> Work)
{
    // Queued work runs after the current Serve has returned, so a menu or dialog it opens doesn't
    // hold up the loop over the events. With the form's handle as context, it is dropped if the
    // handle is destroyed first.
    QMetaObject::invokeMethod(window.Form->Handle(), std::move(Work), Qt::QueuedConnection);
}

void TGamepadControl::RaceBegins()
{
    // The starter is used up here, so a later race begun by other means has no steerer until a
    // button or a stick names one. The held direction and the carries of the last race are cleared
    // with it.
    steerer = starter;
    starter = -1;
    held.reset();
    speedCarry = turnCarry = 0;
    // Nothing is served during the start flash: a button pressed then is dropped; controllers come and go as ever.
    pads.Pump();
    while (const std::optional<TPadEvent> e = pads.Next())
        if (e->Kind != TPadEvent::Pressed)
            Act(*e);
}

void TGamepadControl::RunScript()
{
    // Runs each step that is due and stops at the first that must wait; the next Serve tries that
    // one again. Wait, Race and Active only hold the script back: once met, they fall to the
    // default below and are stepped over.
    while (scripted >= 0 && scriptStep < script.Steps.size()) {
        const TPadStep& s = script.Steps[scriptStep];
        if (s.Kind == TPadStep::Wait && stepClock.elapsed() < s.Ms)
            return;
        if (s.Kind == TPadStep::Race && !window.Pause->Pausable())
            return;
        if (s.Kind == TPadStep::Active && QGuiApplication::applicationState() != Qt::ApplicationActive)
            return;
        if (!Arrived(script, s))
            return;
        switch (s.Kind) {
        case TPadStep::Press: pads.SetVirtualButton(scripted, s.Button, true); break;
        case TPadStep::Release: pads.SetVirtualButton(scripted, s.Button, false); break;
        case TPadStep::SetAxis: pads.SetVirtualAxis(scripted, s.Axis, s.Value); break;
        case TPadStep::Detach: pads.DetachVirtual(scripted); break;
        default: break;
        }
        ++scriptStep;
        // Restarted after each step, so a Wait counts from the end of the step before it: a Wait
        // of 200 after a Press passes 200 ms after that press.
        stepClock.start();
    }
}
