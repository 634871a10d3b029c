// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <QString>
#include "UGeometry.h"

using String = QString;
using TDateTime = double;          // days; the time of day is the fraction, one second is 1/86400
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using TColor = std::uint32_t;      // 0x00BBGGRR, or a system colour with the top byte 0xFF

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

inline bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }

class TObject {
public:
    virtual ~TObject() = default;
};

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;      // a set of TShiftFlag

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

namespace vk {
constexpr WORD Clear = 0x0C, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Z = 0x5A;
}
