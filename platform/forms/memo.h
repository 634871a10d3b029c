// SPDX-License-Identifier: MIT
#pragma once
#include <QStringList>
#include "wincontrol.h"

// A multi-line text control that keeps its text, read-only state, wrapping and scroll bars in its
// Qt widget, so there is no second copy to keep in step.
class QPlainTextEdit;

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    QPlainTextEdit* Widget() const;     // the control's own widget
    QStringList Lines() const;
    void SetLines(const QStringList& Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    void SetWordWrap(bool Value);
    void SetScrollBars(bool Value);
    bool WantsArrows() const override { return true; }
protected:
    void ApplyColor() override;
};
