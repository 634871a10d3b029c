/*
 * Wraps a QPushButton as a windowed control: the widget's clicked signal runs Click, and a changed
 * caption is copied into its text.
 */
#include "button.h"
#include <QPushButton>
#include "bridge.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QPushButton>())
{
    auto* b = static_cast<Bridge<QPushButton>*>(Handle());
    b->control = this;
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { Click(); });
}

QPushButton* TButton::Widget() const
{
    return static_cast<QPushButton*>(Handle());
}

void TButton::CaptionChanged()
{
    Widget()->setText(caption);
}
