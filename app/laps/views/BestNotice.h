// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QStringList>
#include "controls.h"
#include "timer.h"

// "New best!" above the race clock for a few seconds after a new best lap (IsNewBest), and below it how the lap
// compares with a friend's: lines of text the form paints, no control of its own, so every described control and
// caption stays as it is.
class TBestNotice {
public:
    static constexpr unsigned ShownMs = 4000;
    explicit TBestNotice(TWinControl* Form);     // the form that paints it; it owns the notice's timer
    // Lines centred above the clock, one under the other, in Look's face and size; none: nothing is shown.
    void Show(const TControl* Clock, const TFont& Look, const QStringList& Lines = {Text()});
    void Hide();
    bool Showing() const { return showing; }
    TRect Bounds() const { return bounds; }      // the text's lines; empty when hidden
    QStringList Lines() const { return showing ? lines : QStringList(); }
    void Paint(TCanvas& Canvas) const;
    TTimer* Timer() const { return timer; }      // ends the notice when it ticks
    static String Text();
private:
    void Update() const;     // asks for a repaint of the text's ink
    TWinControl* form;
    TTimer* timer;
    TFont font;
    TRect bounds{0, 0, 0, 0};
    QStringList lines;
    std::vector<int> lineLefts;     // each line centred
    int lineHeight = 0;
    bool showing = false;
};
