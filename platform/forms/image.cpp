// SPDX-License-Identifier: MIT
#include "image.h"
#include <QPainter>
#include "bridge.h"

// Paints the bitmap unscaled from the control's top left corner, and repaints the control whenever
// the bitmap's canvas reports a change.
TImage::TImage(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QWidget>())
{
    auto* w = static_cast<Bridge<QWidget>*>(Handle());
    w->control = this;
    w->paint = [this](QPainter& p, const QRegion&) { p.drawImage(0, 0, bitmap.Image()); };
    width = height = 105;
    w->resize(width, height);
    bitmap.Canvas()->OnChange = [this] { Invalidate(); };
}
