// SPDX-License-Identifier: MIT
#pragma once
#include "controls.h"
#include "timer.h"

enum TrunMode : std::uint8_t { Countup = 0, CountDown = 1 };

// Returns the resource's data in place and its size in bytes; raises the system's error text on failure.
const void* GetResourceData(const String& ResName, const String& ResType, int& Size);

// A panel that counts whole seconds up from, or down to zero from, a start time; shows digits or a clock face.
class TCountDown : public TPanel {
public:
    static TCountDown* CreateOnPanel(TPanel* Placeholder);
    ~TCountDown() override;

    TDateTime starttime() const { return fStarttime; }
    void setStarttime(TDateTime Value);
    TDateTime currenttime() const { return fCurrenttime; }
    bool running() const { return ticker->Enabled(); }
    TrunMode runmode() const { return fRunmode; }
    void setRunmode(TrunMode Value) { fRunmode = Value; }
    bool analogClock() const { return fAnalogClock; }
    void setAnalogClock(bool Value);
    bool Nosound() const { return fNosound; }
    void setNosound(bool Value) { fNosound = Value; }
    TNotifyEvent onexpires;

    void SetTimeHMS(int Hours, int Minutes, int Seconds);
    void Start();
    void Stop();
    // A running count held still: Resume moves the start moment on by the time held, so the shown time leaves it
    // out and the ticks go on on the count's whole seconds. Stop and Start end a pause.
    void Pause();
    void Resume();
    bool paused() const { return fPaused; }
    unsigned nextTickMs() const { return ticker->Interval(); }     // the wait before the next tick

    const String& timeFormat() const { return fTimeFormat; }
    TImage* face() const { return fFace; }
    TPanel* digitPanel() const { return fDigitPanel; }
    TPoint center() const { return fCenter; }
    int secondLen() const { return fSecondLen; }
    int minuteLen() const { return fMinuteLen; }
    int hourLen() const { return fHourLen; }
    TPoint secondEnd() const { return fSecondEnd; }
    TPoint minuteEnd() const { return fMinuteEnd; }
    TPoint hourEnd() const { return fHourEnd; }
    void TimerTick(TObject* Sender);

private:
    explicit TCountDown(TComponent* AOwner);
    void FitFont(int Hours);
    void ShowTime();
    void BuildFace();
    TPoint DrawHand(TCanvas& Canvas, long double Degrees, int Length);

    TDateTime fStarttime = 0;
    TDateTime fCurrenttime = 0;
    bool fAnalogClock = false;
    TrunMode fRunmode = CountDown;
    String fTimeFormat;
    bool fNosound = false;
    TTimer* ticker = nullptr;
    bool timeSet = false;
    const void* clickData = nullptr;
    TDateTime startMoment = 0;
    bool fPaused = false;
    TDateTime pausedAt = 0;
    TImage* fFace = nullptr;
    TPanel* fDigitPanel = nullptr;
    TPoint fCenter{0, 0};
    int fSecondLen = 0, fMinuteLen = 0, fHourLen = 0;
    TPoint fSecondEnd{0, 0}, fMinuteEnd{0, 0}, fHourEnd{0, 0};
    int digitHeight = 0;
};
