// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include "Gamepads.h"
#include "PadScript.h"
#include "types.h"

class QWidget;
class TForm;
class TRacePause;
class TTrackBar;

// What the controllers reach of the window.
struct TPadWindow {
    TForm* Form = nullptr;
    TRacePause* Pause = nullptr;
    TTrackBar* Speed = nullptr;
    TTrackBar* Turn = nullptr;
    std::function<bool()> Starting;                // a race is being set up or run
    std::function<void(WORD Key)> KeyDown, KeyUp;  // the window's key handlers, as the arrows reach them
    std::function<void()> Start, Reset, Menu;      // its Start and Reset buttons, its context menu
    std::function<QWidget*()> Focus;               // where a key goes: the focused control, else the window
    std::function<bool()> Vibration;               // the player's switch
};

// The game controllers at the window: the D-pad steers in a race as the arrow keys do and moves the focus between
// races, the left stick steers beyond its dead zone, A, B, X, Start and Back act as their keys and buttons, a lost
// controller that steered the race pauses it, a contact rumbles. Served from each race pass and from a timer.
class TGamepadControl {
public:
    TGamepadControl(TPadWindow Window, TGamepads& Pads);
    // SDL started now where a controller (or the scripted one) is there, else once one is plugged in; then the timer
    // set going and the scripted controller attached.
    void Start();
    void Serve();        // the controllers' news taken and acted on, as the timer does
    void Pass();         // a race pass, after its sleep: the news, then, unless paused, the held D-pad and the stick
    void RaceBegins();   // the race's first pass is next: the controller that started it steers it
    void Contact();      // a post or an edge touched: a short, light rumble where the switch allows it
    bool CanRumble() const { return pads.AnyCanRumble(); }
    int Steerer() const { return steerer; }     // the controller that steered the race now running; -1: none

    static constexpr double DeadZone = 0.25;       // of a stick's full travel, either way
    static constexpr int ActivePollMs = 16;        // the timer, while a controller is connected
    static constexpr double RumbleStrength = 0.25;     // of both motors' full strength
    static constexpr int RumbleMs = 120;

private:
    void Started();
    void Act(const TPadEvent& Event);
    void ActInPopup(QWidget* Popup, TPadButton Button);
    void ActInDialog(QWidget* Dialog, TPadButton Button);
    void ActInRace(TPadButton Button);
    void ActBetweenRaces(TPadButton Button);
    void Lost(int Pad);
    void Announce(const QString& Text);
    void Steer();
    void RunScript();
    void Later(std::function<void()> Work);     // from the event loop, as a click is: never inside the timer's tick
    void Interval();
    TPadWindow window;
    TGamepads& pads;
    QTimer timer;
    int steerer = -1;
    int starter = -1;          // the controller whose Start began the race being set up
    bool steererLost = false;  // lost while its race was being set up: paused as the race begins
    std::optional<TPadButton> held;     // the D-pad's direction held in a race, repeated each pass as a key repeats
    double speedCarry = 0, turnCarry = 0;     // slider positions owed by the stick, under one
    TPadScript script;
    std::size_t scriptStep = 0;
    int scripted = -1;
    QElapsedTimer stepClock;
    QElapsedTimer served;      // since the news were last taken
};
