// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include "wincontrol.h"

// A Qt widget that reports its resizes to its control and can take its painting and clicks from it.
template <class Base> class Bridge : public Base {
public:
    using Base::Base;
    TWinControl* control = nullptr;
    std::function<void(QPainter&, const QRegion&)> paint;
    std::function<void()> clicked;
protected:
    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        if (control)
            control->WidgetResized();
    }
    void paintEvent(QPaintEvent* e) override
    {
        if (!paint)
            return Base::paintEvent(e);
        QPainter p(this);
        paint(p, e->region());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        if (clicked && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            clicked();
    }
};
