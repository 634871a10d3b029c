#pragma once
#include "graphiccontrol.h"

// Opaque, in its parent's colour, and as large as its text.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    void Paint(QPainter& Painter) override;
protected:
    void FontChanged() override { AdjustSize(); }
    void CaptionChanged() override { AdjustSize(); }
private:
    void AdjustSize();
};
