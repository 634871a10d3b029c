#include "shape.h"
#include <algorithm>

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner)
{
    width = height = 65;
}

void TShape::Paint(QPainter& Painter)
{
    TCanvas canvas;
    canvas.Attach(&Painter);
    canvas.Pen = pen;
    canvas.Brush = brush;
    const int inset = pen.Width / 2;
    int x = inset, y = inset;
    int w = width - pen.Width + 1, h = height - pen.Width + 1;
    if (shape == stCircle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
        canvas.Ellipse(x, y, x + w, y + h);
    } else {
        canvas.FillRect({x, y, x + w, y + h});
    }
}
