// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <QRect>
#include <QString>
#include "wincontrol.h"

// Draws a panel with up to two bevels of one pixel, a border between them and a centred caption.
// The bevel and border setters invalidate the whole control, while a caption change is compared
// with the caption shown before, to repaint less where possible.
enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    TBrush* Brush() { return &brush; }
    TPanelBevel BevelOuter() const { return bevelOuter; }
    TPanelBevel BevelInner() const { return bevelInner; }
    TBorderStyle BorderStyle() const { return borderStyle; }
    int BorderWidth() const { return borderWidth; }
    void SetBevelOuter(TPanelBevel Value) { bevelOuter = Value; Invalidate(); }
    void SetBevelInner(TPanelBevel Value) { bevelInner = Value; Invalidate(); }
    void SetBorderStyle(TBorderStyle Value) { borderStyle = Value; Invalidate(); }
    void SetBorderWidth(int Value) { borderWidth = Value; Invalidate(); }
    void PaintPanel(QPainter& Painter, const QRegion& Area);
protected:
    void CaptionChanged() override;
private:
    // A new panel has one bevel and no border: 185 by 41 leaves 183 by 39.
    QRect TextRect() const;                // where the caption is centred: inside the bevels and the border
    // No value asks for a full repaint, an empty rectangle for none.
    std::optional<QRect> ChangedText(const QString& Old) const;
    QString shownCaption;                  // the caption the last change left on the panel
    TBrush brush;
    TPanelBevel bevelOuter = bvRaised;
    TPanelBevel bevelInner = bvNone;
    TBorderStyle borderStyle = bsNone;
    int borderWidth = 0;
};
