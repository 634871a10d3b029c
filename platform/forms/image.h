// SPDX-License-Identifier: MIT
#pragma once
#include "wincontrol.h"

// Owns the bitmap it shows; Bitmap() lends a pointer to it.
class TImage : public TWinControl {
public:
    explicit TImage(TComponent* AOwner);
    TBitmap* Bitmap() { return &bitmap; }
private:
    TBitmap bitmap;
};
