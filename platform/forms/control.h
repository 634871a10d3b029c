// SPDX-License-Identifier: MIT
#pragma once
#include "component.h"

class QPainter;
class QWidget;
class TWinControl;
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TCursor { crDefault, crHandPoint };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    void SetLeft(int Value) { SetBounds(Value, top, width, height); }
    void SetTop(int Value) { SetBounds(left, Value, width, height); }
    void SetWidth(int Value) { SetBounds(left, top, Value, height); }
    void SetHeight(int Value) { SetBounds(left, top, width, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {left, top, left + width, top + height}; }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    TRect ClientRect() const { return {0, 0, width, height}; }
    TWinControl* Parent() const { return parent; }
    virtual void SetParent(TWinControl* AParent);
    TAlign Align() const { return align; }
    void SetAlign(TAlign Value);
    TFont* Font() { return &font; }
    TColor Color() const { return color; }
    virtual void SetColor(TColor Value);
    const String& Caption() const { return caption; }
    void SetCaption(const String& Value);
    bool Visible() const { return visible; }
    virtual void SetVisible(bool Value);
    TNotifyEvent OnClick;
    virtual void Invalidate() = 0;
    // Between BeginLoad and Loaded, as while the stored layout is read, font changes are only noted; Loaded
    // applies the last one once.
    void BeginLoad() { loading = true; }
    virtual void Loaded();
    // Where set, told of every caption change and of every control's end: what a screen reader is to hear of.
    static inline void (*CaptionWatch)(TControl*) = nullptr;
    static inline void (*EndWatch)(TControl*) = nullptr;
protected:
    virtual void BoundsChanged(const TRect& Old) { (void)Old; Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void CaptionChanged() { Invalidate(); }
    void Click();
    void InheritFont(const TFont& Source);     // takes the parent's font and stays ParentFont
    // Parenthood is defined with TWinControl, which keeps the list of its controls.
    void LeaveParent();
    QWidget* ParentHandle() const;             // null without a parent or its widget
    int left = 0, top = 0, width = 0, height = 0;
    TWinControl* parent = nullptr;
    TAlign align = alNone;
    TFont font;
    bool parentFont = true;
    bool inheritingFont = false;
    bool loading = false;
    bool fontPending = false;      // the font changed while loading
    TColor color = clBtnFace;
    String caption;
    bool visible = true;
    friend class TWinControl;
};
