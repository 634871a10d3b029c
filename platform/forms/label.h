// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include "graphiccontrol.h"

class LineShaper;
class QFont;

// Opaque, in its parent's colour, and as large as its text.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;
    void Paint(QPainter& Painter) override;
    void Loaded() override;
    QRect Reach() const override;
protected:
    void FontChanged() override { AdjustSize(true); }
    void CaptionChanged() override;
    void BoundsChanged(const TRect& Old) override;
private:
    void AdjustSize(bool Restyled);
    struct Shaped;
    std::unique_ptr<Shaped> Shape(const QFont& Font, bool Learn) const;
    void DrawGlyphs(QPainter& Painter) const;
    std::unique_ptr<Shaped> text;          // the caption shaped once per change: measured and drawn from it
    std::shared_ptr<LineShaper> shaper;    // the font's glyph cache; null where the layout must set every caption
    int lineHeight = -1;                   // the font's line height in pixels; -1 until measured for this font
    bool sizing = false;                   // AdjustSize invalidates what changed itself
    bool captionPending = false;           // the caption changed while loading
};
