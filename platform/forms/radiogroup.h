// SPDX-License-Identifier: MIT
#pragma once
#include <QStringList>
#include <QRadioButton>
#include "wincontrol.h"

class QGroupBox;

// Raises OnClick only when a click changes the selection.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    QGroupBox* Widget() const;     // the control's own widget
    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int Value);
    const QStringList& Items() const { return items; }
    void SetItems(const QStringList& Value, int Columns);
    QRadioButton* ItemButton(int Index) const;    // nullptr outside the items
    // Right and Down choose the next item, Left and Up the one before, wrapping within the group as a native
    // group does; the change raises OnClick as a click does.
    bool TakeArrow(WORD Key) override;
protected:
    void CaptionChanged() override;
private:
    void KeepTabStopAtChoice();
    QStringList items;
    int itemIndex = -1;
};
