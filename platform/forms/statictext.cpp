#include "statictext.h"
#include <QLabel>
#include "bridge.h"

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QLabel>())
{
    auto* l = static_cast<Bridge<QLabel>*>(Handle());
    l->control = this;
    l->clicked = [this] { Click(); };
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
