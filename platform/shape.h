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
    bool KeepsToBounds() const override { return true; }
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
    // differ after a move (an empty span has From >= To); kept for the look and the way they were made.
    struct RowSpan { int OuterFrom, OuterTo, InnerFrom, InnerTo; };
    static std::vector<RowSpan> OutlineRows(const QRect& Box, int Margin, int Rows, int Columns);
    static std::vector<RowSpan> PictureRows(const QImage& Picture);
    QRegion MovedOutline(QPoint From, QPoint To) const;
    std::vector<RowSpan> rows;
    // The same by bands of rows on the parent's grid: the widest ink and the narrowest run kept of the band's
    // rows, for each offset of the shape's top from a band's first row.
    struct BandSpan { int HullFrom, HullTo, KeepFrom, KeepTo; };
    void GatherBands();
    std::array<std::vector<BandSpan>, BandRows> bandsByPhase;
    using Outline = std::pair<Look, bool>;     // from the picture itself, or from the circle's geometry
    Outline outlineFor{};
};
