// SPDX-License-Identifier: MIT
#include "control.h"
#include "dispatch.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    font.OnChange = [this] {
        // A change made outside InheritFont clears parentFont, even while loading.
        if (!inheritingFont)
            parentFont = false;
        if (loading)
            fontPending = true;
        else
            FontChanged();
    };
}

void TControl::Loaded()
{
    // Cleared first, so that a font change made within FontChanged is applied at once instead of
    // left pending.
    loading = false;
    if (fontPending) {
        fontPending = false;
        FontChanged();
    }
}

void TControl::InheritFont(const TFont& Source)
{
    // Tells font.OnChange that the change comes from the parent, so parentFont keeps its value.
    inheritingFont = true;
    font.Assign(Source);
    inheritingFont = false;
}

TControl::~TControl()
{
    font.OnChange = nullptr;
    // The derived parts are already destroyed here, so the watcher gets a plain TControl, its
    // parent still set.
    if (EndWatch)
        EndWatch(this);
    LeaveParent();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == left && ATop == top && AWidth == width && AHeight == height)
        return;
    // Taken before the fields change: BoundsChanged gets the old rectangle and reads the new one
    // from the fields.
    const TRect old = BoundsRect();
    left = ALeft;
    top = ATop;
    width = AWidth;
    height = AHeight;
    BoundsChanged(old);
}

void TControl::SetColor(TColor Value)
{
    color = Value;
    Invalidate();
}

void TControl::SetCaption(const String& Value)
{
    if (Value == caption)
        return;
    caption = Value;
    CaptionChanged();
    if (CaptionWatch)
        CaptionWatch(this);
}

void TControl::SetVisible(bool Value)
{
    visible = Value;
    Invalidate();
}

void TControl::Click()
{
    if (OnClick)
        Dispatch([&] { OnClick(this); });
}
