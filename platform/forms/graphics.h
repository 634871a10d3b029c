// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QColor>
#include <QFont>
#include <QImage>
#include "types.h"

class QPainter;
class QRegion;

constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clBlue = 0xFF0000;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5, clWindowText = clSystemColor | 8, clBtnFace = clSystemColor | 15,
                 clBtnShadow = clSystemColor | 16, clBtnHighlight = clSystemColor | 20;

QColor ToQColor(TColor Color);              // system colours come from the style's palette
TColor ColorToRGB(TColor Color);
TColor ColorFromName(const QString& Name);  // "clRed", ...; throws for an unknown name

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Size is in points at 96 logical dots per inch; Height < 0 is the character height in pixels.
class TFont {
public:
    std::function<void()> OnChange;
    const String& Name() const { return name; }
    void SetName(const String& Value);
    int Height() const { return height; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return style; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return color; }
    void SetColor(TColor Value);
    void Assign(const TFont& Source);
    int PixelHeight() const { return height < 0 ? -height : height; }
    QFont ToQFont() const;
private:
    void Changed();
    mutable QFont cached;                 // built on first use after each change
    mutable bool cacheValid = false;
    String name = "MS Sans Serif";
    int height = -11;
    TFontStyles style = 0;
    TColor color = clWindowText;
};

enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// GDI-like drawing on a widget during its paint, or on a bitmap. Pen and brush persist between paints.
class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(QImage* Target) : image(Target) {}
    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::function<void()> OnChange;     // after each drawing on a bitmap
    // Dirty, where given, is the part of the painter's device being painted: figures beyond it are skipped.
    void Attach(QPainter* Painter, const QRegion* Dirty = nullptr) { painter = Painter; dirty = Dirty; }
    void MoveTo(int X, int Y) { penPos = {X, Y}; }
    void LineTo(int X, int Y);
    void Ellipse(int X1, int Y1, int X2, int Y2);   // inscribed in the box, right and bottom excluded
    void FillRect(const TRect& Rect);
    void Draw(int X, int Y, const QImage& Picture);    // the picture's top left at X, Y
    int TextWidth(const String& Text) const;
    int TextHeight(const String& Text) const;
    void TextOut(int X, int Y, const String& Text);    // X, Y: the top left of the line; no fill under bsClear
private:
    template <class Paint> void WithPainter(Paint paint);
    bool Misses(int X1, int Y1, int X2, int Y2) const;
    QPainter* painter = nullptr;
    const QRegion* dirty = nullptr;
    QImage* image = nullptr;
    TPoint penPos{0, 0};
};

// Picture's top left at X, Y, copied in bands of a few rows, those Skip(Top, Rows) names left out: the toolkit hands
// a copy through a ragged clip of more than about a hundred runs of pixels to worker threads, which costs more.
void DrawInBands(QPainter& Painter, int X, int Y, const QImage& Picture,
                 const std::function<bool(int Top, int Rows)>& Skip = nullptr);

class TBitmap {
public:
    TBitmap() : canvas(&image) {}
    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    void SetSize(int W, int H);
    TCanvas* Canvas() { return &canvas; }
    const QImage& Image() const { return image; }
private:
    QImage image;
    TCanvas canvas;
};
