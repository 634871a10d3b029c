#include "radiogroup.h"
#include <algorithm>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include "bridge.h"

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
    const int rows = (int(items.size()) + Columns - 1) / Columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], g);
        b->setChecked(i == itemIndex);
        group->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows);
    }
    QObject::connect(group, &QButtonGroup::idClicked, [this](int id) {
        if (id == itemIndex)
            return;
        itemIndex = id;
        Click();
    });
}

void TRadioGroup::SetItemIndex(int Value)
{
    itemIndex = Value >= 0 && Value < items.size() ? Value : -1;
    auto* g = Widget();
    const auto buttons = g->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == itemIndex);
}

QRadioButton* TRadioGroup::ItemButton(int Index) const
{
    const auto buttons = Handle()->findChildren<QRadioButton*>();
    return Index >= 0 && Index < buttons.size() ? buttons[Index] : nullptr;
}
