// SPDX-License-Identifier: MIT
#include "button.h"
#include <QKeyEvent>
#include <QPushButton>
#include "bridge.h"

namespace {
// Return clicks the focused button as on any desktop, once per press: a held key does not click again.
class ButtonWidget : public Bridge<QPushButton> {
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return Bridge<QPushButton>::keyPressEvent(e);
        if (!e->isAutoRepeat())
            click();
    }
};
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new ButtonWidget())
{
    auto* b = static_cast<ButtonWidget*>(Handle());
    b->control = this;
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { Click(); });
}

QPushButton* TButton::Widget() const
{
    return static_cast<QPushButton*>(Handle());
}

bool TButton::FinishesKeyPress(int QtKey) const
{
    // Space pushes the button down on its press and clicks it on its release.
    return QtKey == Qt::Key_Space && Widget()->isDown();
}

void TButton::CaptionChanged()
{
    Widget()->setText(caption);
}
