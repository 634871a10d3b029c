// SPDX-License-Identifier: MIT
#include "component.h"
#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner(AOwner)
{
    if (owner)
        owner->components.push_back(this);
}

TComponent::~TComponent()
{
    // Must run while this list exists, since each owned component's destructor erases itself from
    // it.
    DestroyComponents();
    if (owner) {
        auto& list = owner->components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TComponent::DestroyComponents()
{
    // The deleted component's destructor shortens the list, so the loop ends.
    while (!components.empty())
        delete components.back();
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    // Searches direct components only; of duplicate names the oldest wins.
    for (TComponent* c : components)
        if (c->Name().compare(AName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}
