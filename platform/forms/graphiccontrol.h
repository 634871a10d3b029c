// SPDX-License-Identifier: MIT
#pragma once
#include <QRect>
#include "control.h"

class QPainter;
// Drawn by its parent, in creation order, under every windowed control.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    ~TGraphicControl() override;
    void Invalidate() override;
    // The painter is placed at the control's top left and, unless its reach shows a clip would change nothing,
    // clipped to its bounds.
    virtual void Paint(QPainter& Painter) = 0;
    // A rectangle, from the control's top left, that Paint never draws beyond (its bounds included); an empty
    // one where that is not known. Where the painted area meets it only inside the bounds, no clip is needed:
    // always so for a control whose reach is its bounds.
    virtual QRect Reach() const { return {}; }
protected:
    void BoundsChanged(const TRect& Old) override;
};
