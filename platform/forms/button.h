// SPDX-License-Identifier: MIT
#pragma once
#include "wincontrol.h"

class QPushButton;

// A push button: a click, Space pressed and released, or Return while it has the focus clicks it.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    QPushButton* Widget() const;     // the control's own widget
    bool FinishesKeyPress(int QtKey) const override;
protected:
    void CaptionChanged() override;
};
