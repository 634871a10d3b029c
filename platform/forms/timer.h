// SPDX-License-Identifier: MIT
#pragma once
#include "controls.h"

class QTimer;

// A message-loop timer: OnTimer runs on the GUI thread when the loop is idle or pumped.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool Value);
    unsigned Interval() const { return interval; }
    void SetInterval(unsigned Value);
    TNotifyEvent OnTimer;
private:
    void Update();
    QTimer* timer;
    bool enabled = true;
    unsigned interval = 1000;
};
