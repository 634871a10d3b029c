// SPDX-License-Identifier: MIT
#pragma once
#include "types.h"

// The replaceable outside world: production talks to the real clock, ALSA, the desktop and the application's
// message box (standard error until it hands one in); tests install fakes so that time, sound, the shell and
// errors are observable.
class IClock {
public:
    virtual ~IClock() = default;
    virtual TDateTime Now() = 0;
    virtual void Sleep(DWORD Milliseconds) = 0;
    // Returns when Sleep would, having served the thread's events meanwhile (input, timers, the accessibility bus).
    virtual void SleepServing(DWORD Milliseconds) = 0;
};

class ISound {
public:
    virtual ~ISound() = default;
    virtual bool PlayWave(const void* Image) = 0;    // a RIFF WAVE image in memory, synchronous
    virtual bool Beep() = 0;                         // the default beep, does not wait
};

class IShell {
public:
    virtual ~IShell() = default;
    virtual bool Open(const String& Address) = 0;
};

class IErrorBox {
public:
    virtual ~IErrorBox() = default;
    virtual void Show(const String& Title, const String& Message) = 0;
};

struct Services {
    IClock* Clock;
    ISound* Sound;
    IShell* Shell;
    IErrorBox* Errors;
};

Services& CurrentServices();
Services RealServices();
