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
protected:
    void CaptionChanged() override;
private:
    QStringList items;
    int itemIndex = -1;
};
