// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include "graphics.h"

// Owns the components created with it as owner and frees them, newest first, when freed.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    // A copy would hold the same owned pointers, and both would delete them.
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    TComponent* Owner() const { return owner; }
    const String& Name() const { return name; }
    void SetName(const String& Value) { name = Value; }
    int Tag() const { return tag; }
    void SetTag(int Value) { tag = Value; }
    const std::vector<TComponent*>& Components() const { return components; }
    TComponent* FindComponent(const String& AName) const;
protected:
    // For a derived destructor whose components must go while its own members still exist, as in
    // TForm.
    void DestroyComponents();
private:
    TComponent* owner;
    std::vector<TComponent*> components;
    String name;
    int tag = 0;
};
