// SPDX-License-Identifier: MIT
#include "fakes.h"

void FakeClock::Sleep(DWORD Milliseconds)
{
    ++Sleeps;
    LastSleep = Milliseconds;
    // Time counts in days, so 43200000 ms adds 0.5.
    Time += Milliseconds / 86400000.0;
    // Runs last, so the script sees the new time and counts.
    if (OnSleep)
        OnSleep();
}

void FakeClock::SleepServing(DWORD Milliseconds)
{
    ++ServingSleeps;
    // The sleep therefore counts in both Sleeps and ServingSleeps.
    Sleep(Milliseconds);
}

ScopedFakes::ScopedFakes() : saved(CurrentServices())
{
    CurrentServices() = Services{&Clock, &Sound, &Shell, &Errors};
}

ScopedFakes::~ScopedFakes()
{
    CurrentServices() = saved;
}
