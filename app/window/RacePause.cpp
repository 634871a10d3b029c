// SPDX-License-Identifier: MIT
#include "RacePause.h"
#include "Language.h"
#include "accessible.h"
#include "sysutils.h"

namespace {
constexpr WORD PauseKey = 0x50;     // P
constexpr WORD F1 = 0x70, Q = 0x51, Tab = 0x09, Return = 0x0D, Space = 0x20;
}

void TRacePause::Begin(TCountDown* Clock, TLabel* Message)
{
    clock = Clock;
    message = Message;
    paused = false;
    held = 0;
}

void TRacePause::End()
{
    clock = nullptr;
    message = nullptr;
    paused = false;
    held = 0;
}

void TRacePause::Pause()
{
    // Outside Begin and End there is no clock to stop. A second Pause would move pausedAt forward
    // and save the paused text as messageBefore.
    if (!clock || paused)
        return;
    paused = true;
    pausedAt = Now();
    clock->Pause();
    messageBefore = message->Caption();
    message->SetCaption(GameText("TForm1", "Paused"));
    Announce(message);
}

void TRacePause::Resume()
{
    if (!paused)
        return;
    paused = false;
    // Added up, since several pauses may end before Holds takes the time.
    held += Now() - pausedAt;
    clock->Resume();
    message->SetCaption(messageBefore);
    Announce(message, GameText("TForm1", "Race resumed"));
}

bool TRacePause::Holds(TDateTime& Since)
{
    if (paused)
        return true;
    // Handed over once, then zeroed: after a pause of 5 seconds Since moves 5 seconds on, so the
    // next pass leaves them out and later ones are not shifted again.
    Since += held;
    held = 0;
    return false;
}

bool TRacePause::KeyDown(WORD& Key, TShiftState Shift)
{
    // Ctrl+P and Alt+P do not toggle; during a pause they are swallowed below.
    const bool plain = (Shift & (ssCtrl | ssAlt)) == 0;
    if (Key == PauseKey && plain && Pausable()) {
        Toggle();
        Key = 0;
        return true;
    }
    if (!paused)
        return false;
    // Help and quit stay at hand; Tab, Space and Return still reach the buttons, so Reset and Start work.
    if (Key == F1 || (Key == Q && (Shift & ssCtrl)) || Key == Tab || Key == Return || Key == Space)
        return false;
    Key = 0;
    return true;
}
