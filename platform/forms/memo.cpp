// SPDX-License-Identifier: MIT
#include "memo.h"
#include <QPlainTextEdit>
#include "bridge.h"

// Wraps a QPlainTextEdit as a control, with the constructor tying the widget back to it. The
// widget holds the text and settings, and the methods pass them straight through; only the colour
// comes from the control, by way of the palette.
TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QPlainTextEdit>())
{
    auto* e = static_cast<Bridge<QPlainTextEdit>*>(Handle());
    e->control = this;
    e->setFocusPolicy(Qt::StrongFocus);
    e->setFrameShape(QFrame::StyledPanel);
}

QPlainTextEdit* TMemo::Widget() const
{
    return static_cast<QPlainTextEdit*>(Handle());
}

QStringList TMemo::Lines() const
{
    // An empty memo gives one empty line, not an empty list, since splitting an empty text yields
    // one part.
    return Widget()->toPlainText().split('\n');
}

void TMemo::SetLines(const QStringList& Value)
{
    Widget()->setPlainText(Value.join('\n'));
}

bool TMemo::ReadOnly() const
{
    return Widget()->isReadOnly();
}

void TMemo::SetReadOnly(bool Value)
{
    auto* e = Widget();
    e->setReadOnly(Value);
    // Must follow setReadOnly, which sets the interaction flags itself; these keep selection by
    // keyboard as well as by mouse.
    if (Value)
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool Value)
{
    Widget()->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(bool Value)
{
    auto* e = Widget();
    const auto policy = Value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    e->setVerticalScrollBarPolicy(policy);
    e->setHorizontalScrollBarPolicy(policy);
}

void TMemo::ApplyColor()
{
    auto* e = Widget();
    QPalette p = e->palette();
    p.setColor(QPalette::Base, ToQColor(color));
    e->setPalette(p);
}
