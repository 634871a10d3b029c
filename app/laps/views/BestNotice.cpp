#include "BestNotice.h"
#include "Language.h"
#include <QFontMetrics>
#include <QWidget>

namespace {
constexpr int Gap = 6;                      // px between the notice and the clock
constexpr int InkReach = 3;                 // px a glyph's ink may reach beyond its line
constexpr TColor NoticeColor = 0x008000;    // green
}

TBestNotice::TBestNotice(TWinControl* Form) : form(Form), timer(new TTimer(Form))
{
    timer->SetEnabled(false);
    timer->SetInterval(ShownMs);
    timer->OnTimer = [this](TObject*) { Hide(); };
}

String TBestNotice::Text()
{
    return GameText("TForm1", "New best!");
}

void TBestNotice::Show(const TControl* Clock, const TFont& Look)
{
    Hide();
    font.Assign(Look);
    font.SetStyle(fsBold);
    font.SetColor(NoticeColor);
    TCanvas measure;
    measure.Font.Assign(font);
    const String text = Text();
    const int width = measure.TextWidth(text), height = measure.TextHeight(text);
    // Above the clock: to its sides the Start and the right gate leave no room.
    const int left = Clock->Left() + (Clock->Width() - width) / 2, top = Clock->Top() - Gap - height;
    bounds = {left, top, left + width, top + height};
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
    Canvas.TextOut(bounds.Left, bounds.Top, Text());
}
