#include "graphiccontrol.h"
#include <QWidget>
#include "wincontrol.h"

TGraphicControl::~TGraphicControl()
{
    if (parent) {
        Invalidate();
        parent->RemoveControl(this);
        parent = nullptr;
    }
}

void TGraphicControl::Invalidate()
{
    if (parent && parent->Handle())
        parent->Handle()->update(left, top, width, height);
}

void TGraphicControl::BoundsChanged(const TRect& Old)
{
    if (parent && parent->Handle()) {
        parent->Handle()->update(Old.Left, Old.Top, Old.Width(), Old.Height());
        Invalidate();
    }
}
