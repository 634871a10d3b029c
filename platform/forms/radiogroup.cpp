// SPDX-License-Identifier: MIT
#include "radiogroup.h"
#include <algorithm>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include "bridge.h"
#include "types.h"

// Shows a list of items as radio buttons in a grid inside a group box, with itemIndex as the
// record of the choice. Clicks and arrow keys update it and then raise Click, while SetItemIndex
// changes it silently. Each of these paths also moves the tab stop to the chosen button.
TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QGroupBox>())
{
    auto* g = static_cast<Bridge<QGroupBox>*>(Handle());
    g->control = this;
    new QGridLayout(g);
}

QGroupBox* TRadioGroup::Widget() const
{
    return static_cast<QGroupBox*>(Handle());
}

void TRadioGroup::CaptionChanged()
{
    Widget()->setTitle(caption);
}

void TRadioGroup::SetItems(const QStringList& Value, int Columns)
{
    auto* g = Widget();
    auto* grid = static_cast<QGridLayout*>(g->layout());
    for (QRadioButton* b : g->findChildren<QRadioButton*>())
        delete b;
    items = Value;
    auto* group = new QButtonGroup(g);
    Columns = std::max(1, Columns);
    // Rounded up, and filled column by column: 5 items in 2 columns make 3 rows, with items 0 to 2
    // in the first column and 3 and 4 in the second.
    const int rows = (int(items.size()) + Columns - 1) / Columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], g);
        b->setChecked(i == itemIndex);
        group->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows);
    }
    // idClicked is not emitted by setChecked, so SetItemIndex does not come through here. The
    // index is stored before Click, so a handler reads the new choice.
    QObject::connect(group, &QButtonGroup::idClicked, [this](int id) {
        if (id == itemIndex)
            return;
        itemIndex = id;
        KeepTabStopAtChoice();
        Click();
    });
    KeepTabStopAtChoice();
}

// Tab enters and leaves the group at its chosen item (the first while none is), however it was chosen.
void TRadioGroup::KeepTabStopAtChoice()
{
    // Found in the order SetItems created them, so a button's position is its item's index.
    const auto buttons = Widget()->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setFocusPolicy(i == std::max(itemIndex, 0) ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::SetItemIndex(int Value)
{
    // An index outside the items means no choice.
    itemIndex = Value >= 0 && Value < items.size() ? Value : -1;
    auto* g = Widget();
    const auto buttons = g->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == itemIndex);
    KeepTabStopAtChoice();
}

QRadioButton* TRadioGroup::ItemButton(int Index) const
{
    const auto buttons = Handle()->findChildren<QRadioButton*>();
    return Index >= 0 && Index < buttons.size() ? buttons[Index] : nullptr;
}

bool TRadioGroup::TakeArrow(WORD Key)
{
    const int count = int(items.size());
    if (count == 0)
        return false;
    // A focused button takes precedence over the chosen one as the starting point.
    int from = itemIndex;
    for (int i = 0; i < count; ++i)
        if (ItemButton(i)->hasFocus())
            from = i;
    const int step = Key == vk::Right || Key == vk::Down ? 1 : -1;
    // Adding count keeps the remainder from going negative: with 3 items, Left from 0 gives (0 - 1
    // + 3) % 3 = 2.
    const int to = from < 0 ? 0 : (from + step + count) % count;
    QRadioButton* button = ItemButton(to);
    button->setFocus(Qt::TabFocusReason);
    if (to != itemIndex) {
        SetItemIndex(to);
        Click();
    }
    return true;
}
