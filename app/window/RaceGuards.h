// SPDX-License-Identifier: MIT
#pragma once

// The window's guards against a race's re-entry through its own message processing: which race may still run a
// pass, whether a Start waits for the running race to return, whether a Reset came in, whether the window closed.
class TRaceGuards {
public:
    // Held while one Start click runs its races: a Start served inside them only asks for a fresh one.
    class TStart {
    public:
        explicit TStart(TRaceGuards& Guards);
        ~TStart();
        TStart(const TStart&) = delete;
        TStart& operator=(const TStart&) = delete;
        bool TakeWaitingStart();    // true once for each Start that came in since the last call
    private:
        TRaceGuards& guards;
    };
    // Held while one race runs: the nesting depth counts it, and a later Start makes it stale.
    class TRace {
    public:
        explicit TRace(TRaceGuards& Guards);
        ~TRace();
        TRace(const TRace&) = delete;
        TRace& operator=(const TRace&) = delete;
        bool MayGoOn() const;       // neither restarted nor closed, and the program not ending
    private:
        TRaceGuards& guards;
        unsigned serial;
    };

    bool Starting() const { return starting; }     // a Start click is being served: reset, flash, race
    bool StartWaiting() const { return startPending; }
    void StartDuringRace();         // the running race is stale; a fresh one follows when it has returned
    bool MayStart() const;          // the window is open and the program not ending
    void Reset() { ++resets; }
    unsigned Resets() const { return resets; }     // a Reset served inside a finish makes it no lap
    void Close() { closing = true; }               // no race may run in this window again
    int Depth() const { return depth; }            // races on the stack: one at most

private:
    int depth = 0;
    unsigned serial = 0;
    unsigned resets = 0;
    bool starting = false;
    bool startPending = false;
    bool closing = false;
};
