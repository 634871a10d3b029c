// SPDX-License-Identifier: MIT
#include "timer.h"
#include <QTimer>
#include "dispatch.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer(new QTimer)
{
    // A coarse timer may fire up to 5 % early; a precise one never early, re-armed from its last due time.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [this] {
        if (OnTimer)
            Dispatch([&] { OnTimer(this); });
    });
    Update();
}

TTimer::~TTimer()
{
    delete timer;
}

void TTimer::SetEnabled(bool Value)
{
    enabled = Value;
    Update();
}

void TTimer::SetInterval(unsigned Value)
{
    interval = Value;
    Update();
}

void TTimer::Update()
{
    if (enabled && interval > 0)
        timer->start(int(interval));
    else
        timer->stop();
}
