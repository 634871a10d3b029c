#include "label.h"
#include <QFontMetrics>
#include <QPainter>
#include "wincontrol.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TLabel::AdjustSize()
{
    const QFontMetrics metrics(font.ToQFont());
    SetBounds(left, top, metrics.horizontalAdvance(caption), metrics.height());
    Invalidate();
}

void TLabel::Paint(QPainter& Painter)
{
    Painter.fillRect(0, 0, width, height, ToQColor(parent ? parent->Color() : color));
    Painter.setFont(font.ToQFont());
    Painter.setPen(ToQColor(font.Color()));
    Painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
