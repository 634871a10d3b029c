// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QtTest>
#include "UCountDownTimer.h"
#include "form.h"
#include "fakes.h"

// A control's Left, Top, Width and Height, comparable and printable in QCOMPARE.
struct Box {
    int Left, Top, Width, Height;
    bool operator==(const Box&) const = default;
};

inline Box BoxOf(const TControl* C) { return {C->Left(), C->Top(), C->Width(), C->Height()}; }

inline char* toString(const Box& B)
{
    return qstrdup(QByteArray::number(B.Left) + "," + QByteArray::number(B.Top) + " " + QByteArray::number(B.Width) + "x"
                   + QByteArray::number(B.Height));
}

constexpr double Second = 1.0 / 86400.0;

// A plain window whose placeholder panel is replaced by a timer panel, as a host program does it.
struct TimerHost {
    ScopedFakes fakes;
    TForm form{nullptr};
    TCountDown* clock = nullptr;
    TDateTime origin = 0;
    std::vector<TObject*> expired;

    explicit TimerHost(int Width = 228, int Height = 50)
    {
        auto* placeholder = new TPanel(&form);
        placeholder->SetParent(&form);
        placeholder->SetBounds(10, 20, Width, Height);
        placeholder->SetCaption("Panel1");
        placeholder->SetColor(0x00C0FF);
        placeholder->OnExit = [this](TObject* Sender) { expired.push_back(Sender); };
        clock = TCountDown::CreateOnPanel(placeholder);
        delete placeholder;
        origin = fakes.Clock.Time;
    }
    // Runs one tick of the ticker as if it came this many seconds after the last Start.
    void TickAt(double Elapsed)
    {
        fakes.Clock.Time = origin + Elapsed * Second;
        clock->TimerTick(nullptr);
    }
    int Clicks() const { return fakes.Sound.Clicks; }
};
