// SPDX-License-Identifier: MIT
#include "BestNotice.h"
#include "Language.h"
#include <algorithm>
#include <QFontMetrics>
#include <QWidget>

namespace {
// Places lines of text above a clock and takes them away after ShownMs. Show measures the lines
// and stores font, bounds and left edges, which Paint later draws from without measuring again.
// Update only asks the form for a repaint, and Hide runs on the timer's tick as well as at the
// start of each Show.
constexpr int Gap = 6;                      // px between the notice and the clock
constexpr int InkReach = 3;                 // px a glyph's ink may reach beyond its line
constexpr TColor NoticeColor = 0x008000;    // green
}

TBestNotice::TBestNotice(TWinControl* Form) : form(Form), timer(new TTimer(Form))
{
    timer->SetEnabled(false);
    timer->SetInterval(ShownMs);
    // The callback holds this, so the notice must outlive any tick of the timer.
    timer->OnTimer = [this](TObject*) { Hide(); };
}

String TBestNotice::Text()
{
    return GameText("TForm1", "New best!");
}

void TBestNotice::Show(const TControl* Clock, const TFont& Look, const QStringList& Lines)
{
    // Clears the old text's area while bounds still describe it, and stops the old countdown so
    // the new lines get their full time.
    Hide();
    if (Lines.isEmpty())
        return;
    font.Assign(Look);
    font.SetStyle(fsBold);
    font.SetColor(NoticeColor);
    TCanvas measure;
    measure.Font.Assign(font);
    int width = 0;
    for (const QString& line : Lines)
        width = std::max(width, measure.TextWidth(line));
    lineHeight = measure.TextHeight(Lines.first());
    const int height = lineHeight * int(Lines.size());
    // Above the clock: to its sides the Start and the right gate leave no room.
    const int left = Clock->Left() + (Clock->Width() - width) / 2, top = Clock->Top() - Gap - height;
    bounds = {left, top, left + width, top + height};
    lines = Lines;
    lineLefts.clear();
    for (const QString& line : Lines)
        lineLefts.push_back(left + (width - measure.TextWidth(line)) / 2);
    showing = true;
    Update();
    timer->SetEnabled(true);
}

void TBestNotice::Hide()
{
    timer->SetEnabled(false);
    if (!showing)
        return;
    showing = false;
    // Needs the old bounds, so they are emptied only afterwards; showing is already false, so the
    // repaint draws no text.
    Update();
    bounds = {0, 0, 0, 0};
}

void TBestNotice::Update() const
{
    form->Handle()->update(QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()).adjusted(-InkReach, -InkReach, InkReach, InkReach));
}

void TBestNotice::Paint(TCanvas& Canvas) const
{
    if (!showing)
        return;
    Canvas.Font.Assign(font);
    Canvas.Brush.Style = bsClear;
    for (int i = 0; i < int(lines.size()); ++i)
        Canvas.TextOut(lineLefts[size_t(i)], bounds.Top + i * lineHeight, lines[i]);
}
