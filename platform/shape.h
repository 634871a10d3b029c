#pragma once
#include <QRegion>
#include "graphiccontrol.h"

enum TShapeType { stRectangle, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape; }
    void SetShape(TShapeType Value) { shape = Value; outlineFor = {}; Invalidate(); }
    TPen* Pen() { return &pen; }
    TBrush* Brush() { return &brush; }
    void Paint(QPainter& Painter) override;
protected:
    void BoundsChanged(const TRect& Old) override;
private:
    QRect FigureBox() const;     // where Paint draws the figure, in the shape's own pixels
    TShapeType shape = stRectangle;
    TPen pen;
    TBrush brush;
    // A circle's pixels near its outline, in its own pixels: beyond `inner` and within `outer` the picture may
    // differ after a move; both are kept for the size and pen they were made for.
    QRegion outer, inner;
    std::pair<QSize, int> outlineFor{};
};
