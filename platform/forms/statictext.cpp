// SPDX-License-Identifier: MIT
#include "statictext.h"
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include "bridge.h"

namespace {
// A Tab stop that frames its text while it has the focus; Space and Return click it, as they press a button.
class StaticTextWidget : public Bridge<QLabel> {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The label paints its text first, so the focus frame drawn below lies on top of it.
        Bridge<QLabel>::paintEvent(e);
        if (!hasFocus())
            return;
        QPainter p(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // Two pixels wider on each side and one taller above and below: a 50 by 13 text gets a 54
        // by 15 frame.
        const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text()) + QSize(4, 2);
        // Placed by the label's own alignment so that the frame follows the text, then cut to the
        // widget, where a tight fit would lose its edges.
        frame.rect = QStyle::alignedRect(layoutDirection(), alignment(), text, contentsRect()).intersected(rect());
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool activates = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, so that one is let through; with Shift, Ctrl
        // or Alt the key goes to the label's own handling.
        if (!activates || e->modifiers() & ~Qt::KeypadModifier)
            return Bridge<QLabel>::keyPressEvent(e);
        // Accepted before the repeat test, so that repeats of a held key don't travel on to the
        // parent widget either.
        e->accept();
        if (!e->isAutoRepeat() && clicked)
            clicked();     // a held key opens once
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Bridge<QLabel>::focusInEvent(e);
        // The frame depends on hasFocus(), so gaining or losing the focus needs a repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Bridge<QLabel>::focusOutEvent(e);
        update();
    }
};
}

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner, new StaticTextWidget())
{
    auto* l = static_cast<Bridge<QLabel>*>(Handle());
    l->control = this;
    l->clicked = [this] { Click(); };
    // Tab reaches the control, but a mouse click doesn't move the focus to it.
    l->setFocusPolicy(Qt::TabFocus);
}

QLabel* TStaticText::Widget() const
{
    return static_cast<QLabel*>(Handle());
}

void TStaticText::SetAlignment(TAlignment Value)
{
    const Qt::Alignment h = Value == taCenter ? Qt::AlignHCenter : Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    Widget()->setAlignment(h | Qt::AlignTop);
}

void TStaticText::SetCursor(TCursor Value)
{
    Handle()->setCursor(Value == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TStaticText::CaptionChanged()
{
    Widget()->setText(caption);
}

void TStaticText::FontChanged()
{
    TWinControl::FontChanged();
}
