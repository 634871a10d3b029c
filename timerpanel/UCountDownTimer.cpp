// SPDX-License-Identifier: MIT
#include "UCountDownTimer.h"
#include <array>
#include <cmath>
#include "Rounding.h"
#include "application.h"
#include "os.h"
#include "sysutils.h"

namespace {
// TDateTime counts in days, so a second is 1/86400.
constexpr TDateTime OneSecond = 1.0 / SecsPerDay;
constexpr unsigned TickMs = 1000;
}

const void* GetResourceData(const String& ResName, const String& ResType, int& Size)
{
    const QByteArray name = ResName.toLatin1(), type = ResType.toLatin1();
    // Each check follows its call directly, so GetLastError still holds that call's error. An
    // empty resource counts as a failure too.
    auto fail = [] { throw Exception(SysErrorMessage(GetLastError())); };
    HRSRC found = FindResourceA(HInstance, name.constData(), type.constData());
    if (!found)
        fail();
    Size = int(SizeofResource(HInstance, found));
    if (Size == 0)
        fail();
    HGLOBAL loaded = LoadResource(HInstance, found);
    if (!loaded)
        fail();
    const void* data = LockResource(loaded);
    if (!data)
        fail();
    return data;
}

TCountDown::TCountDown(TComponent* AOwner) : TPanel(AOwner) {}

// Builds a counter that takes over the placeholder's owner, parent, place and look, and its OnExit
// handler, if set, as onexpires. The placeholder itself is left as it is. If a step throws, such
// as a missing sound resource, the half-built counter is deleted and the exception passed on.
TCountDown* TCountDown::CreateOnPanel(TPanel* Placeholder)
{
    auto* c = new TCountDown(Placeholder->Owner());
    try {
        c->SetParent(Placeholder->Parent());
        c->SetBoundsRect(Placeholder->BoundsRect());
        *c->Brush() = *Placeholder->Brush();
        c->SetColor(Placeholder->Color());
        c->SetBorderStyle(Placeholder->BorderStyle());
        c->SetBorderWidth(Placeholder->BorderWidth());
        c->SetBevelOuter(Placeholder->BevelOuter());
        c->SetBevelInner(Placeholder->BevelInner());
        if (Placeholder->OnExit)
            c->onexpires = Placeholder->OnExit;
        c->fAnalogClock = false;
        c->ticker = new TTimer(c);
        c->ticker->OnTimer = [c](TObject* Sender) { c->TimerTick(Sender); };
        c->ticker->SetEnabled(false);
        c->ticker->SetInterval(1000);
        int size = 0;
        c->clickData = GetResourceData("ClickSound", "wave", size);
        c->fNosound = false;
        c->fStarttime = OneSecond;
        c->fCurrenttime = c->fStarttime;
        c->fRunmode = CountDown;
        c->timeSet = false;
    } catch (...) {
        delete c;
        throw;
    }
    return c;
}

// Also runs for a half-built counter; members not yet created are null, and deleting null does
// nothing.
TCountDown::~TCountDown()
{
    delete fDigitPanel;
    delete fFace;
    delete ticker;
}

// Keeps only whole hours, minutes and seconds: 1.5 seconds becomes 1.
void TCountDown::setStarttime(TDateTime Value)
{
    WORD h, m, s, ms;
    DecodeTime(Value, h, m, s, ms);
    SetTimeHMS(h, m, s);
}

void TCountDown::SetTimeHMS(int Hours, int Minutes, int Seconds)
{
    // Checked before the casts to WORD, which would otherwise wrap: 65536 hours would turn into 0.
    if (Hours < 0 || Minutes < 0 || Seconds < 0 || Hours > 0xFFFF || Minutes > 0xFFFF || Seconds > 0xFFFF)
        throw EConvertError("Invalid argument to time encode");
    fStarttime = EncodeTime(WORD(Hours), WORD(Minutes), WORD(Seconds), 0);
    fCurrenttime = fStarttime;
    if (!fAnalogClock) {
        FitFont(Hours);
    } else {
        // Without hours the hour hand gets length 0 and so does not show. The length is set only
        // here, so set the time after switching to the clock face.
        fHourLen = Hours != 0 ? Width() / 5 : 0;
        FitFont(Hours);
        if (Font()->Size() > 12)
            Font()->SetSize(12);
    }
    ShowTime();
    timeSet = true;
}

void TCountDown::FitFont(int Hours)
{
    // The rule: from size 6 up in steps of 2 while the text fits inside the panel and the size is below 100,
    // then one step back. Every size tried loads a face, so the first size that fails is guessed from one
    // measurement, at the size the panel's height suggests, scaled with the character height, and then
    // confirmed on either side.
    constexpr int FirstSize = 6, Step = 2, SizeLimit = 100;
    constexpr double LinePerPixel = 1.15;     // a line's height per pixel of character height, about, in common faces
    const String text = Hours == 0 ? "00:00" : "00:00:00";
    fTimeFormat = Hours == 0 ? "nn:ss" : "hh:nn:ss";
    TCanvas measure;
    measure.Font.Assign(*Font());
    measure.Font.SetStyle(fsBold);
    auto pixelsAt = [&](int Size) {
        measure.Font.SetSize(Size);
        return (long long)measure.Font.PixelHeight();
    };
    // 47 entries for the sizes 6 to 98. fits turns away 100 and above before it indexes the array.
    std::array<int, (SizeLimit - FirstSize) / Step> verdicts{};     // by size: 0 not measured, 1 fits, -1 does not
    auto verdict = [&](int Size) -> int& { return verdicts[(Size - FirstSize) / Step]; };
    auto fits = [&](int Size) {
        if (Size >= SizeLimit)
            return false;
        if (verdict(Size) == 0) {
            measure.Font.SetSize(Size);
            verdict(Size) = measure.TextWidth(text) < Width() && measure.TextHeight(text) < Height() ? 1 : -1;
        }
        return verdict(Size) > 0;
    };

    int probe = FirstSize;
    while (probe + Step < SizeLimit && pixelsAt(probe + Step) * LinePerPixel < Height())
        probe += Step;
    // The order matters: pixelsAt sets the font size that the two text measurements then use.
    const long long probePixels = pixelsAt(probe), probeWidth = measure.TextWidth(text),
                    probeHeight = measure.TextHeight(text);
    verdict(probe) = probeWidth < Width() && probeHeight < Height() ? 1 : -1;
    int fails = FirstSize;
    while (fails < SizeLimit) {
        const long long pixels = pixelsAt(fails);
        // Compares scaled sizes without dividing. If the probe is 40 pixels high and 120 wide in a
        // panel 100 wide, 34 pixels gives 120 * 34 = 4080, not below 100 * 40 = 4000, so it is
        // taken not to fit; 33 gives 3960 and passes.
        if (probeWidth * pixels >= Width() * probePixels || probeHeight * pixels >= Height() * probePixels)
            break;
        fails += Step;
    }
    // Corrects the guess by real measurement: upwards while sizes still fit, otherwise down until
    // the size below fits. If even size 6 is too large, fails stays at 6 and the font gets size 4.
    if (fits(fails)) {
        do
            fails += Step;
        while (fits(fails));
    } else {
        while (fails > FirstSize && !fits(fails - Step))
            fails -= Step;
    }
    measure.Font.SetSize(fails - Step);
    Font()->Assign(measure.Font);
}

void TCountDown::Start()
{
    if (!timeSet)
        SetTimeHMS(0, 0, 0);
    fPaused = false;
    startMoment = Now();
    // A count stopped soon after Resume may have left the shortened wait in the ticker.
    ticker->SetInterval(TickMs);
    ticker->SetEnabled(true);
}

void TCountDown::Stop()
{
    // The set time is used up: a Start without a new SetTimeHMS begins from 0:00:00.
    timeSet = false;
    fPaused = false;
    ticker->SetEnabled(false);
}

void TCountDown::Pause()
{
    if (!running() || fPaused)
        return;
    fPaused = true;
    pausedAt = Now();
    ticker->SetEnabled(false);
}

void TCountDown::Resume()
{
    if (!fPaused)
        return;
    fPaused = false;
    const TDateTime now = Now();
    startMoment += now - pausedAt;
    // The first tick comes when the count reaches its next whole second, then one a second again.
    const long long countedMs = std::llround((now - startMoment) * MSecsPerDay);
    // If 2300 ms have been counted, 2300 % 1000 = 300 and the next tick comes after 700 ms. On an
    // exact second the wait is the full 1000, never 0.
    ticker->SetInterval(unsigned(TickMs - countedMs % TickMs));
    ticker->SetEnabled(true);
}

void TCountDown::TimerTick(TObject*)
{
    if (ticker->Interval() != TickMs)
        ticker->SetInterval(TickMs);     // the shortened first wait after a pause is over
    const double elapsed = Now() - startMoment;
    if (fRunmode == CountDown) {
        fCurrenttime = fStarttime - elapsed;
        if (fCurrenttime >= 0.999 * OneSecond)
            fCurrenttime -= OneSecond;
        ShowTime();
        if (fCurrenttime <= 0.5 * OneSecond) {
            // The ticker and timeSet are cleared before the handler is called, so that the handler
            // can set a new time and call Start without having it undone here.
            ticker->SetEnabled(false);
            timeSet = false;
            if (onexpires)
                onexpires(this);
        }
    } else {
        fCurrenttime = fStarttime + elapsed + OneSecond;
        ShowTime();
    }
}

void TCountDown::ShowTime()
{
    if (!fNosound)
        PlaySoundA(clickData, nullptr, SND_MEMORY);
    if (!fAnalogClock) {
        SetCaption(FormatDateTime(fTimeFormat, fCurrenttime));
    } else if (fFace) {
        TCanvas& canvas = *fFace->Bitmap()->Canvas();
        // Wipes the old hands by drawing over them in white from the stored end points, so these
        // must always match what was last drawn.
        canvas.Pen.Color = 0xFFFFFF;
        canvas.Pen.Width = 1;
        canvas.MoveTo(fCenter.X, fCenter.Y);
        canvas.LineTo(fSecondEnd.X, fSecondEnd.Y);
        canvas.MoveTo(fCenter.X, fCenter.Y);
        canvas.LineTo(fMinuteEnd.X, fMinuteEnd.Y);
        canvas.Pen.Width = 3;
        canvas.MoveTo(fCenter.X, fCenter.Y);
        canvas.LineTo(fHourEnd.X, fHourEnd.Y);
        WORD h, m, s, ms;
        DecodeTime(fCurrenttime, h, m, s, ms);
        canvas.Pen.Color = 0;
        canvas.Pen.Width = 1;
        // The fraction of the hour gone, which moves the hour hand as well: at 3:30:00 it is 0.5,
        // so the minute hand stands at 180 degrees and the hour hand at 3.5 / 12 * 360 = 105.
        const long double minute = (m + s / 60.0L) / 60.0L;
        const long double aS = s / 60.0L * 360.0L;
        const long double aM = minute * 360.0L;
        const long double aH = ((h % 12) + minute) / 12.0L * 360.0L;
        fSecondEnd = DrawHand(canvas, aS, fSecondLen);
        fMinuteEnd = DrawHand(canvas, aM, fMinuteLen);
        canvas.Pen.Width = 3;
        fHourEnd = DrawHand(canvas, aH, fHourLen);
        if (fDigitPanel)
            fDigitPanel->SetCaption(FormatDateTime(fTimeFormat, fCurrenttime));
    }
    // Waiting events are handled here, so other handlers may run and change this counter before
    // ShowTime returns.
    Application->ProcessMessages();
}

TPoint TCountDown::DrawHand(TCanvas& Canvas, long double Degrees, int Length)
{
    if (Degrees < 0.01L)
        Degrees = 0;
    // Angles run clockwise from the top, and y grows downwards. At 0 the angle becomes -90, cosine
    // 0 and sine -1, and the hand points up; at 90 it points right.
    const long double theta = (Degrees - 90) * ExtendedPi / 180;
    const TPoint end{Trunc(std::cos(theta) * Length + fCenter.X), Trunc(std::sin(theta) * Length + fCenter.Y)};
    Canvas.MoveTo(fCenter.X, fCenter.Y);
    Canvas.LineTo(end.X, end.Y);
    return end;
}

void TCountDown::setAnalogClock(bool Value)
{
    fAnalogClock = Value;
    delete fDigitPanel;
    fDigitPanel = nullptr;
    if (!Value) {
        delete fFace;
        fFace = nullptr;
        return;
    }
    Font()->SetSize(6);
    Font()->SetStyle(fsBold);
    // A panel taller than wide by more than a line of text keeps the extra height for digits: 100
    // by 130 gives a strip of 30. Otherwise the panel is made square.
    if (Height() - Width() > Font()->PixelHeight()) {
        digitHeight = Height() - Width();
        fDigitPanel = new TPanel(this);
        fDigitPanel->SetParent(this);
        fDigitPanel->SetHeight(digitHeight);
        fDigitPanel->SetAlign(alBottom);
        fDigitPanel->SetColor(Color());
    } else {
        SetWidth(Height());
    }
    delete fFace;
    fFace = new TImage(this);
    fFace->SetParent(this);
    fFace->SetAlign(alClient);
    // Comes after the alignment, because the bitmap takes its size from the room left to the face.
    BuildFace();
}

void TCountDown::BuildFace()
{
    TBitmap& bitmap = *fFace->Bitmap();
    bitmap.SetSize(fFace->Width(), fFace->Height());
    const int W = bitmap.Width(), H = bitmap.Height();
    fCenter = {W / 2, H / 2};
    fSecondLen = 3 * W / 8;
    fMinuteLen = W / 3;
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Ellipse(0, 0, W, H);
    const int r = 9 * W / 20;
    for (int i = 1; i <= 12; ++i) {
        const long double a = i * 2 * ExtendedPi / 12;
        const long double x = r * std::cos(a) + fCenter.X, y = r * std::sin(a) + fCenter.Y;
        canvas.Ellipse(Trunc(x - 3), Trunc(y - 3), Trunc(x + 3), Trunc(y + 3));
    }
    canvas.Pen.Width = 1;
    // No hands are drawn yet; with the ends at the centre, the first wipe in ShowTime leaves the
    // dots alone.
    fSecondEnd = fMinuteEnd = fHourEnd = fCenter;
}
