// SPDX-License-Identifier: MIT
#include "trackbar.h"
#include <algorithm>
#include <QSlider>
#include "bridge.h"

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QSlider>(Qt::Horizontal))
{
    auto* s = static_cast<Bridge<QSlider>*>(Handle());
    s->control = this;
    s->setTickPosition(QSlider::TicksBelow);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setRange(min, max);
    // Moves made by the user reach position through here; the setters below block the signal and
    // store position themselves.
    QObject::connect(s, &QSlider::valueChanged, [this](int v) { position = v; });
}

QSlider* TTrackBar::Widget() const
{
    return static_cast<QSlider*>(Handle());
}

void TTrackBar::SetRange(int AMin, int AMax)
{
    min = AMin;
    // A reversed range collapses to its lower end: 5 and 2 give 5..5, which keeps the clamp in
    // SetPosition valid.
    max = std::max(AMin, AMax);
    auto* s = Widget();
    const QSignalBlocker quiet(s);
    s->setRange(min, max);
    // About ten steps over the range, at least one apart: 0..100 gives 10, 0..5 gives 1.
    s->setTickInterval(std::max(1, (max - min) / 10));
    SetPosition(position);
}

void TTrackBar::SetPosition(int Value)
{
    position = std::clamp(Value, min, max);
    auto* s = Widget();
    if (s->value() != position) {
        const QSignalBlocker quiet(s);
        s->setValue(position);
    }
}
