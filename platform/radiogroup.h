/*
 * Declares a windowed group of choices that keeps its item texts and the selected index together.
 */
#pragma once
#include <QStringList>
#include "wincontrol.h"

// Raises OnClick only when a click changes the selection.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int Value);
    const QStringList& Items() const { return items; }
    void SetItems(const QStringList& Value, int Columns);
    QWidget* ItemButton(int Index) const;
protected:
    void CaptionChanged() override;
private:
    QStringList items;
    // Starts at -1, which is no position in items.
    int itemIndex = -1;
};
