// SPDX-License-Identifier: MIT
#include "graphiccontrol.h"
#include <QWidget>

// Has the parent widget repaint the area this control covers when the control moves, resizes or
// goes; here Invalidate runs first, while parent is still set.
TGraphicControl::~TGraphicControl()
{
    if (parent) {
        Invalidate();
        LeaveParent();
    }
}

void TGraphicControl::Invalidate()
{
    if (QWidget* area = ParentHandle())
        area->update(left, top, width, height);
}

void TGraphicControl::BoundsChanged(const TRect& Old)
{
    if (QWidget* area = ParentHandle()) {
        area->update(Old.Left, Old.Top, Old.Width(), Old.Height());
        Invalidate();
    }
}
