/*
 * Declares a windowed text control that overrides the hooks for caption and font changes.
 */
#pragma once
#include "control.h"
#include "wincontrol.h"

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);
    void SetAlignment(TAlignment Value);
    void SetCursor(TCursor Value);
protected:
    void CaptionChanged() override;
    void FontChanged() override;
};
