// SPDX-License-Identifier: MIT
#pragma once
#include "UCountDownTimer.h"
#include "controls.h"

// The player's pause of a running race: the race loop goes on serving messages but runs no pass, the clock
// waits, and the message line says so. Unused, the race runs as it always did.
class TRacePause {
public:
    void Begin(TCountDown* Clock, TLabel* Message);     // the race's first pass is next: it may be paused from now
    void End();                 // the race is over or thrown away: no pause holds, none may begin
    bool Pausable() const { return clock != nullptr; }
    bool Paused() const { return paused; }
    void Pause();
    void Resume();
    void Toggle() { paused ? Resume() : Pause(); }
    // True while paused; else the pass's last moment Since moves past the time held still, so the pass covers none.
    bool Holds(TDateTime& Since);
    // The window's key-down first: true when the pause took the key (P, or a steering or other key while paused).
    bool KeyDown(WORD& Key, TShiftState Shift);

private:
    TCountDown* clock = nullptr;
    TLabel* message = nullptr;
    bool paused = false;
    TDateTime pausedAt = 0;
    TDateTime held = 0;
    String messageBefore;
};
