// SPDX-License-Identifier: MIT
#pragma once
#include "wincontrol.h"

class QSlider;

// Every assignment to Position is clamped into Min..Max before it is stored.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    QSlider* Widget() const;     // the control's own widget
    int Min() const { return min; }
    int Max() const { return max; }
    int Position() const { return position; }
    void SetRange(int AMin, int AMax);
    void SetPosition(int Value);
    bool WantsArrows() const override { return true; }
private:
    int min = 0, max = 10, position = 0;
};
