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

void TButton::CaptionChanged()
{
    static_cast<QPushButton*>(Handle())->setText(caption);
}
