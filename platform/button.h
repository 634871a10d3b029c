#pragma once
#include "wincontrol.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
protected:
    void CaptionChanged() override;
};
