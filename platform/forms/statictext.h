// SPDX-License-Identifier: MIT
#pragma once
#include "control.h"
#include "wincontrol.h"

class QLabel;

// Caption, font and alignment end up in a QLabel, which the TWinControl base holds and deletes
// with the control.
class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);
    QLabel* Widget() const;     // the control's own widget
    void SetAlignment(TAlignment Value);
    void SetCursor(TCursor Value);
protected:
    void CaptionChanged() override;
    void FontChanged() override;
};
