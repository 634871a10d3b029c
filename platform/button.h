#pragma once
#include "wincontrol.h"

// A push button: a click, Space pressed and released, or Return while it has the focus clicks it.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    bool FinishesKeyPress(int QtKey) const override;
protected:
    void CaptionChanged() override;
};
