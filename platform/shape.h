#pragma once
#include <QImage>
#include <QRegion>
#include <tuple>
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
    void Draw(QPainter& Painter) const;
    TShapeType shape = stRectangle;
    TPen pen;
    TBrush brush;
    // A circle's pixels near its outline, in its own pixels: beyond `inner` and within `outer` the picture may
    // differ after a move; both are kept for the size and pen they were made for.
    QRegion outer, inner;
    std::pair<QSize, int> outlineFor{};
    // A circle drawn once into a transparent picture and copied from there while nothing of it changes.
    using Look = std::tuple<int, int, TColor, int, TColor, TBrushStyle>;
    QImage sprite;
    Look spriteFor{};
};
