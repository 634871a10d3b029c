// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <QImage>
#include <QRegion>
#include <tuple>
#include <vector>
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
    QRect Reach() const override { return {0, 0, width, height}; }     // Paint clips what it cannot keep in
    // A moved circle's outline region comes in bands of this many rows, on a grid of the parent's rows, so that
    // the bands of both circles and of consecutive moves line up instead of splitting each other into thinner ones.
    static constexpr int BandRows = 8;
protected:
    void BoundsChanged(const TRect& Old) override;
private:
    QRect FigureBox() const;     // where Paint draws the figure, in the shape's own pixels
    void Draw(QPainter& Painter) const;
    TShapeType shape = stRectangle;
    TPen pen;
    TBrush brush;
    // A circle drawn once into a transparent picture and copied from there while nothing of it changes.
    using Look = std::tuple<int, int, TColor, int, TColor, TBrushStyle>;
    const QImage& Sprite();
    QImage sprite;
    Look spriteFor{};
    // Per row of a circle, in its own pixels: beyond the inner span and within the outer one the picture may
    // differ after a move (an empty span has From >= To).
    struct RowSpan { int OuterFrom, OuterTo, InnerFrom, InnerTo; };
    static std::vector<RowSpan> OutlineRows(const QRect& Box, int Margin, int Rows, int Columns);
    static std::vector<RowSpan> PictureRows(const QImage& Picture);
    // The same by bands of rows on the parent's grid, the widest outer and the narrowest inner span of the band's
    // rows, for each offset of the shape's top from its band's first row; kept for the look they were made for.
    struct BandSpan { int HullFrom, HullTo, KeepFrom, KeepTo; };
    void GatherBands(const std::vector<RowSpan>& Rows);
    std::array<std::vector<BandSpan>, BandRows> bandsByPhase;
    QRegion MovedOutline(QPoint From, QPoint To) const;
    using Outline = std::pair<Look, bool>;     // from the picture itself, or from the circle's geometry
    Outline outlineFor{};
};
