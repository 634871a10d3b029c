/*
 * Declares a push-button control whose widget is a QPushButton, reachable through Widget.
 */
#pragma once
#include "wincontrol.h"

class QPushButton;

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    QPushButton* Widget() const;     // the control's own widget
protected:
    void CaptionChanged() override;
};
