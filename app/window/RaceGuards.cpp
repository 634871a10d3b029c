// SPDX-License-Identifier: MIT
#include "RaceGuards.h"
#include "application.h"

// Scoped objects set the shared flags and undo them on every way out. Each race takes a new
// serial, and a Start during it raises the serial again, so the older race finds a mismatch and
// stops.
TRaceGuards::TStart::TStart(TRaceGuards& Guards) : guards(Guards)
{
    guards.starting = true;
    guards.startPending = true;
}

TRaceGuards::TStart::~TStart()
{
    guards.starting = false;
}

bool TRaceGuards::TStart::TakeWaitingStart()
{
    const bool waiting = guards.startPending && guards.MayStart();
    // Cleared even when starting is barred, so a request is not kept.
    guards.startPending = false;
    return waiting;
}

TRaceGuards::TRace::TRace(TRaceGuards& Guards) : guards(Guards), serial(++Guards.serial)
{
    ++guards.depth;
}

TRaceGuards::TRace::~TRace()
{
    --guards.depth;
}

bool TRaceGuards::TRace::MayGoOn() const
{
    return serial == guards.serial && guards.MayStart();
}

void TRaceGuards::StartDuringRace()
{
    ++serial;
    startPending = true;
}

bool TRaceGuards::MayStart() const
{
    return !closing && !Application->Terminated();
}
