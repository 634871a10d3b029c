// SPDX-License-Identifier: MIT
#include "wincontrol.h"
#include <algorithm>
#include <QHash>
#include <QPalette>
#include <QPainter>
#include "display.h"
#include "fithost.h"
#include "graphiccontrol.h"

namespace {
QHash<const QWidget*, TWinControl*>& Handles()
{
    static QHash<const QWidget*, TWinControl*> handles;
    return handles;
}

// The toolkit leaves opaque children (the memo's text area) out of a window's own update, and its X
// backing store copies every flushed rectangle but the whole window into a buffer that never shrinks:
// the window with a hole cost 2 MiB for as long as the program ran. Marking the children as well makes
// the window's update the whole window, which goes to the display straight from the backing store.
void MarkChildrenDirty(QWidget* Window)
{
    if (!Window->isWindow())
        return;
    for (QWidget* child : Window->findChildren<QWidget*>())
        if (!child->isWindow() && child->isVisible())
            child->update();
}
}

TWinControl::TWinControl(TComponent* AOwner, QWidget* AWidget) : TControl(AOwner), widget(AWidget)
{
    Handles().insert(AWidget, this);
    const QRect g = AWidget->geometry();
    left = g.left();
    top = g.top();
    width = g.width();
    height = g.height();
}

TWinControl::~TWinControl()
{
    if (parent) {
        parent->RemoveControl(this);
        parent = nullptr;
    }
    DestroyComponents();
    for (TControl* c : std::vector<TControl*>(controls))
        c->SetParent(nullptr);
    if (widget) {
        Handles().remove(widget);
        delete widget.data();
    }
}

TWinControl* TWinControl::FromHandle(const QWidget* Widget)
{
    return Handles().value(Widget, nullptr);
}

void TWinControl::SetParent(TWinControl* AParent)
{
    TControl::SetParent(AParent);
    if (!widget)
        return;
    widget->setParent(AParent ? AParent->Handle() : nullptr);
    widget->setGeometry(left, top, width, height);
    if (AParent && visible)
        widget->show();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (widget && widget->geometry() != QRect(left, top, width, height))
        widget->setGeometry(left, top, width, height);
    Realign();
}

void TWinControl::SetVisible(bool Value)
{
    visible = Value;
    if (widget)
        widget->setVisible(Value);
}

void TWinControl::SetColor(TColor Value)
{
    color = Value;
    ApplyColor();
    Invalidate();
}

void TWinControl::ApplyColor()
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    p.setColor(QPalette::Button, ToQColor(color));
    widget->setPalette(p);
}

void TWinControl::Invalidate()
{
    if (!widget)
        return;
    MarkChildrenDirty(widget);
    widget->update();
}

void TWinControl::Repaint()
{
    if (!widget)
        return;
    MarkChildrenDirty(widget);
    const TPaintAtOnce now;
    widget->repaint();
    RepaintHost(widget, widget->rect());     // a window scaled to fit shows its picture through its host
    FlushDisplay();     // on the screen when this returns, also while the thread then sleeps
}

void TWinControl::SetFocus()
{
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return widget && widget->hasFocus();
}

void TWinControl::FontChanged()
{
    if (widget) {
        widget->setFont(font.ToQFont());
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, ToQColor(font.Color()));
        p.setColor(QPalette::ButtonText, ToQColor(font.Color()));
        p.setColor(QPalette::Text, ToQColor(font.Color()));
        widget->setPalette(p);
    }
    for (TControl* c : controls)
        if (c->parentFont)
            c->InheritFont(font);
    Invalidate();
}

namespace {
// True when every pixel of Area within Reach lies within Bounds: a control that draws only within Reach then
// changes nothing outside its bounds, clipped or not. False for an empty Reach.
bool PaintedOnlyWithin(const QRegion& Area, const QRect& Reach, const QRect& Bounds)
{
    if (Reach.isEmpty())
        return false;
    if (Bounds.contains(Reach))
        return true;
    for (const QRect& r : Area) {
        const QRect met = r & Reach;
        if (!met.isEmpty() && !Bounds.contains(met))
            return false;
    }
    return true;
}
}

void TWinControl::PaintGraphics(QPainter& Painter, const QRegion& Area)
{
    const QTransform base = Painter.worldTransform();
    bool painted = false;
    for (TGraphicControl* g : graphics) {
        const QRect bounds(g->left, g->top, g->width, g->height);
        if (!g->Visible() || !Area.intersects(bounds))
            continue;
        // Each control sets the painter state it draws with; only the place and the clip are set here. A clip
        // within the painted region makes the toolkit build the clipped region's runs of pixels anew.
        Painter.setWorldTransform(QTransform::fromTranslate(g->left, g->top) * base);
        if (!PaintedOnlyWithin(Area, g->Reach().translated(g->left, g->top), bounds))
            Painter.setClipRect(0, 0, g->width, g->height);
        else if (Painter.hasClipping())
            Painter.setClipping(false);
        g->Paint(Painter);
        painted = true;
    }
    if (painted) {
        Painter.setClipping(false);
        Painter.setWorldTransform(base);
    }
}

void TWinControl::Realign()
{
    if (aligning)
        return;
    aligning = true;
    int bottom = height;
    for (TControl* c : controls)
        if (c->align == alBottom) {
            bottom -= c->height;
            c->SetBounds(0, bottom, width, c->height);
        }
    for (TControl* c : controls)
        if (c->align == alClient)
            c->SetBounds(0, 0, width, std::max(0, bottom));
    aligning = false;
}

void TWinControl::WidgetResized()
{
    if (!widget)
        return;
    const QRect g = widget->geometry();
    TControl::SetBounds(g.left(), g.top(), g.width(), g.height());
    Realign();
}

void TWinControl::AddControl(TControl* C)
{
    controls.push_back(C);
    if (auto* g = dynamic_cast<TGraphicControl*>(C))
        graphics.push_back(g);
    C->Invalidate();
}

void TWinControl::RemoveControl(TControl* C)
{
    controls.erase(std::remove(controls.begin(), controls.end(), C), controls.end());
    graphics.erase(std::remove(graphics.begin(), graphics.end(), C), graphics.end());
}

// TControl's side of parenthood lives here, beside the list of controls it keeps up to date.
void TControl::SetParent(TWinControl* AParent)
{
    if (parent == AParent)
        return;
    if (parent) {
        Invalidate();
        parent->RemoveControl(this);
    }
    parent = AParent;
    if (parent) {
        parent->AddControl(this);
        if (parentFont)
            InheritFont(*parent->Font());
    }
}

void TControl::LeaveParent()
{
    if (parent)
        parent->RemoveControl(this);
    parent = nullptr;
}

QWidget* TControl::ParentHandle() const
{
    return parent ? parent->Handle() : nullptr;
}

void TControl::SetAlign(TAlign Value)
{
    align = Value;
    if (parent)
        parent->Realign();
}
