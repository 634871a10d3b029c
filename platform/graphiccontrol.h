#pragma once
#include "control.h"

class QPainter;
// Drawn by its parent, in creation order, under every windowed control.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    ~TGraphicControl() override;
    void Invalidate() override;
    virtual void Paint(QPainter& Painter) = 0;
protected:
    void BoundsChanged(const TRect& Old) override;
};
