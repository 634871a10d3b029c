// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include "popupwatchdog.h"
#include "services.h"

// Virtual time: Sleep advances it and then runs OnSleep, so a test can script each race pass; a sleep that
// serves messages does the same and serves none, so that a script's events are served where the pass serves them.
class FakeClock : public IClock {
public:
    TDateTime Time = 46378.5;     // 2026-12-22 12:00, a day above 12: a day and month swapped do not read as a date
    int Sleeps = 0;
    DWORD LastSleep = 0;     // ms asked for by the last Sleep
    int ServingSleeps = 0;   // of Sleeps, those that were to serve messages
    std::function<void()> OnSleep;
    TDateTime Now() override { return Time; }
    void Sleep(DWORD Milliseconds) override;
    void SleepServing(DWORD Milliseconds) override;
    void Advance(double Seconds) { Time += Seconds / 86400.0; }
};

class FakeSound : public ISound {
public:
    int Clicks = 0;
    int Beeps = 0;
    bool PlayWave(const void*) override { ++Clicks; return true; }
    bool Beep() override { ++Beeps; return true; }
};

class FakeShell : public IShell {
public:
    std::vector<String> Opened;
    bool Open(const String& Address) override { Opened.push_back(Address); return true; }
};

class FakeErrorBox : public IErrorBox {
public:
    struct Shown { String Title, Message; };
    std::vector<Shown> Boxes;
    void Show(const String& Title, const String& Message) override { Boxes.push_back({Title, Message}); }
};

// Installs the fakes for its lifetime and puts the previous services back afterwards; no menu or dialog that
// nobody answers keeps a test waiting meanwhile.
class ScopedFakes {
public:
    FakeClock Clock;
    FakeSound Sound;
    FakeShell Shell;
    FakeErrorBox Errors;
    PopupWatchdog Watchdog;
    ScopedFakes();
    ~ScopedFakes();
    ScopedFakes(const ScopedFakes&) = delete;
    ScopedFakes& operator=(const ScopedFakes&) = delete;
private:
    Services saved;
};
