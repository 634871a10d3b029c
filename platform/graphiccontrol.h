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
    // The painter is placed at the control's top left and, unless the control keeps to its bounds itself,
    // clipped to them.
    virtual void Paint(QPainter& Painter) = 0;
    // True when Paint never draws beyond the bounds: the parent then spares a clip of its own for the control.
    virtual bool KeepsToBounds() const { return false; }
    // A rectangle, from the control's top left, that Paint never draws beyond (its bounds included); an empty
    // one where that is not known. Where the painted area meets it only inside the bounds, no clip is needed.
    virtual QRect Reach() const { return {}; }
protected:
    void BoundsChanged(const TRect& Old) override;
};
