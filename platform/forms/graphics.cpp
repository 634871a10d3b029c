// SPDX-License-Identifier: MIT
#include "graphics.h"
#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include "sysutils.h"

// Turns colour values, font settings and pen and brush state into Qt drawing. A canvas call first
// asks Misses whether its figure can touch the area being painted, then WithPainter picks the
// target: the painter attached for a widget's paint, or a temporary one on the bitmap, which also
// fires OnChange. Colours pass through ColorToRGB, so system colours follow the palette in force
// at each call. A font builds its QFont once and keeps it until a setter drops it.
QColor ToQColor(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor ColorToRGB(TColor Color)
{
    // The whole top byte must be set to mark a system colour. Other values are plain colours with
    // that byte stripped, red in the lowest: clRed, 0x0000FF, gives red 255, green 0, blue 0.
    if ((Color & clSystemColor) != clSystemColor)
        return Color & 0xFFFFFF;
    const QPalette palette = QApplication::palette();
    QColor c;
    switch (Color) {
    case clWindow: c = palette.color(QPalette::Base); break;
    case clWindowText: c = palette.color(QPalette::WindowText); break;
    case clBtnShadow: c = palette.color(QPalette::Dark); break;
    case clBtnHighlight: c = palette.color(QPalette::Light); break;
    // clBtnFace lands here, as does any system colour without a case of its own.
    default: c = palette.color(QPalette::Window); break;
    }
    return TColor(c.red() | c.green() << 8 | c.blue() << 16);
}

TColor ColorFromName(const QString& Name)
{
    static const QHash<QString, TColor> names{
        {"clBlack", clBlack}, {"clWhite", clWhite}, {"clRed", clRed}, {"clBlue", clBlue},
        {"clWindow", clWindow}, {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight}};
    const auto found = names.find(Name);
    if (found == names.end())
        throw Exception("'" + Name + "' is not a valid colour name");
    return *found;
}

void TFont::SetName(const String& Value) { name = Value; Changed(); }
void TFont::SetHeight(int Value) { height = Value; Changed(); }
// The sign flips because a negative height is the character height: -11 gives 8.25, so 8 points. A
// positive height therefore reports a negative size.
int TFont::Size() const { return int(std::lround(-height * 72.0 / 96.0)); }
// 8 points give 10.67 pixels, stored as -11, which Size() reads back as 8.
void TFont::SetSize(int Value) { height = -int(std::lround(Value * 96.0 / 72.0)); Changed(); }
void TFont::SetStyle(TFontStyles Value) { style = Value; Changed(); }
void TFont::SetColor(TColor Value) { color = Value; Changed(); }

void TFont::Assign(const TFont& Source)
{
    name = Source.name;
    height = Source.height;
    style = Source.style;
    color = Source.color;
    Changed();
}

// The cache is dropped before OnChange runs, so a handler that measures or draws text already gets
// the new font.
void TFont::Changed()
{
    cacheValid = false;
    if (OnChange)
        OnChange();
}

QFont TFont::ToQFont() const
{
    if (cacheValid)
        return cached;
    // The stored faces are Windows names, drawn in their metric twins (the sans one rather than fontconfig's wider
    // default). The twins come first: a face that is not installed costs the toolkit a sort of every font it knows.
    // "Aria;", the Bug Size group's stored face, is Arial mistyped: left to fontconfig it became whatever face the
    // machine happened to have (DejaVu Sans, or a monospace one where only the game's own fonts are installed).
    static const QStringList twinFaces[] = {
        {"Liberation Sans", "Arimo", "MS Sans Serif"},
        {"Liberation Sans", "Arimo", "Arial"},
        {"Liberation Sans", "Arimo", "Aria;"},
        {"Comic Neue", "Comic Sans MS"},
    };
    QFont f;
    f.setFamily(name);
    // The last face of each row is the stored name it answers to, matched exactly; it also stays
    // in the list as the final fallback. A name in no row keeps the single family set above.
    for (const QStringList& faces : twinFaces)
        if (name == faces.back())
            f.setFamilies(faces);
    // Qt refuses a pixel size of zero or less, so a height of 0 becomes 1.
    f.setPixelSize(std::max(1, PixelHeight()));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    cached = f;
    cacheValid = true;
    return f;
}

// An attached painter wins over the bitmap, and OnChange is then not fired. With neither a painter
// nor a bitmap that has pixels, the call draws nothing.
template <class Paint> void TCanvas::WithPainter(Paint paint)
{
    if (painter) {
        paint(*painter);
    } else if (image && !image->isNull()) {
        {
            // The inner scope ends this painter before OnChange, so the handler finds the image
            // finished and free to be painted on again.
            QPainter p(image);
            paint(p);
        }
        if (OnChange)
            OnChange();
    }
}

namespace {
QPen ToQPen(const TPen& pen)
{
    QPen q(ToQColor(pen.Color));
    q.setWidth(std::max(1, pen.Width));
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    return q;
}
}

// True when the figure within the box (corners in any order), widened by the pen, lies outside what is painted.
bool TCanvas::Misses(int X1, int Y1, int X2, int Y2) const
{
    if (!painter || !dirty)
        return false;
    // Half the pen's width plus two pixels of margin for the half-pixel offsets and rounding: a
    // pen of 1 widens the box by 2, a pen of 5 by 4.
    const int reach = std::max(1, Pen.Width) / 2 + 2;
    const QRect box = QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)), QPoint(std::max(X1, X2), std::max(Y1, Y2)))
                          .adjusted(-reach, -reach, reach, reach);
    // The dirty region is in device coordinates while figures are in the control's own, so the box
    // goes through the painter's transform before the two are compared.
    return !dirty->intersects(painter->worldTransform().mapRect(box));
}

void TCanvas::LineTo(int X, int Y)
{
    const TPoint from = penPos;
    // The pen moves even when the line is skipped below; otherwise the next LineTo would start
    // from the wrong point.
    penPos = {X, Y};
    if (Misses(from.X, from.Y, X, Y))
        return;
    WithPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ToQPen(Pen));
        p.drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(X + 0.5, Y + 0.5));
    });
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    if (Misses(X1, Y1, X2, Y2))
        return;
    WithPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ToQPen(Pen));
        if (Brush.Style == bsClear)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(ToQColor(Brush.Color));
        // The outline runs through pixel centres, which keeps the right and bottom edges out: a
        // box from 0 to 10 is drawn from 0.5 to 9.5, touching pixels 0 to 9.
        p.drawEllipse(QRectF(X1 + 0.5, Y1 + 0.5, X2 - X1 - 1, Y2 - Y1 - 1));
    });
}

void TCanvas::Draw(int X, int Y, const QImage& Picture)
{
    if (Misses(X, Y, X + Picture.width(), Y + Picture.height()))
        return;
    WithPainter([&](QPainter& p) {
        DrawInBands(p, X, Y, Picture, [&](int Top, int Rows) {     // bands beyond the painted area
            return Misses(X, Top, X + Picture.width(), Top + Rows);
        });
    });
}

void DrawInBands(QPainter& Painter, int X, int Y, const QImage& Picture, const std::function<bool(int, int)>& Skip)
{
    constexpr int BandRows = 24;
    for (int y = 0; y < Picture.height(); y += BandRows) {
        // The last band takes what is left: 50 rows are copied as 24, 24 and 2.
        const int rows = std::min(BandRows, Picture.height() - y);
        if (!Skip || !Skip(Y + y, rows))
            Painter.drawImage(QPoint(X, Y + y), Picture, QRect(0, y, Picture.width(), rows));
    }
}

void TCanvas::FillRect(const TRect& Rect)
{
    WithPainter([&](QPainter& p) {
        p.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), ToQColor(Brush.Color));
    });
}

int TCanvas::TextWidth(const String& Text) const
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(Text);
}

int TCanvas::TextHeight(const String&) const
{
    return QFontMetrics(Font.ToQFont()).height();
}

void TCanvas::TextOut(int X, int Y, const String& Text)
{
    const QFontMetrics metrics(Font.ToQFont());
    // Glyphs may overhang their advance width, and the background fill covers the full advance, so
    // the test box joins both.
    const QRect box = metrics.boundingRect(Text).translated(X, Y + metrics.ascent()).united(
        QRect(X, Y, metrics.horizontalAdvance(Text), metrics.height()));
    if (Misses(box.left(), box.top(), box.right(), box.bottom()))
        return;
    WithPainter([&](QPainter& p) {
        if (Brush.Style != bsClear)
            p.fillRect(QRect(X, Y, metrics.horizontalAdvance(Text), metrics.height()), ToQColor(Brush.Color));
        p.setFont(Font.ToQFont());
        p.setPen(ToQColor(Font.Color()));
        p.drawText(QPoint(X, Y + metrics.ascent()), Text);
    });
}

void TBitmap::SetSize(int W, int H)
{
    // Negative sizes count as 0, which leaves a null image that WithPainter passes over. Earlier
    // drawing is lost, but the canvas stays valid because it points at the member, not at its
    // pixels.
    image = QImage(std::max(0, W), std::max(0, H), QImage::Format_RGB32);
    image.fill(Qt::white);
}
