#pragma once
#include "graphiccontrol.h"

enum TShapeType { stRectangle, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape; }
    void SetShape(TShapeType Value) { shape = Value; Invalidate(); }
    TPen* Pen() { return &pen; }
    TBrush* Brush() { return &brush; }
    void Paint(QPainter& Painter) override;
private:
    TShapeType shape = stRectangle;
    TPen pen;
    TBrush brush;
};
