/*
 * Declares the control tree behind the forms: components tied to an owner, controls with bounds,
 * font, colour and caption, and below them two branches, controls drawn with a painter and
 * controls that hold a Qt widget. Owner and parent are separate links: the owner is given to the
 * constructor, while the parent is set later through SetParent. The geometry setters all lead to
 * the virtual SetBounds, and changes of bounds, font and caption have virtual hooks that repaint
 * through Invalidate unless a derived class overrides them.
 */
#pragma once
#include <vector>
#include <QPointer>
#include <QStringList>
#include "graphics.h"

#include <QWidget>
class QPainter;
class TWinControl;

// Owns the components created with it as owner and frees them, newest first, when freed.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    // A copy would hold the same component pointers as the original, and both would free them, so
    // copying is ruled out.
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    TComponent* Owner() const { return owner; }
    const String& Name() const { return name; }
    void SetName(const String& Value) { name = Value; }
    int Tag() const { return tag; }
    void SetTag(int Value) { tag = Value; }
    const std::vector<TComponent*>& Components() const { return components; }
    TComponent* FindComponent(const String& AName) const;
protected:
    // Protected so that a derived class can free its components before its own destructor runs:
    // TApplication::Run does so while the toolkit object still exists.
    void DestroyComponents();
private:
    TComponent* owner;
    std::vector<TComponent*> components;
    String name;
    int tag = 0;
};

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
    // These four setters pass the other three values on unchanged. SetLeft(5) on a control at 2, 3
    // sized 40 by 10 calls SetBounds(5, 3, 40, 10), so the control moves and keeps its width.
    void SetLeft(int Value) { SetBounds(Value, top, width, height); }
    void SetTop(int Value) { SetBounds(left, Value, width, height); }
    void SetWidth(int Value) { SetBounds(left, top, Value, height); }
    void SetHeight(int Value) { SetBounds(left, top, width, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // Right and bottom are sums, so left 10 with width 30 gives 40, one past the last column the
    // control covers.
    TRect BoundsRect() const { return {left, top, left + width, top + height}; }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    TRect ClientRect() const { return {0, 0, width, height}; }
    TWinControl* Parent() const { return parent; }
    virtual void SetParent(TWinControl* AParent);
    TAlign Align() const { return align; }
    void SetAlign(TAlign Value);
    TFont* Font() { return &font; }
    bool ParentFont() const { return parentFont; }
    TColor Color() const { return color; }
    virtual void SetColor(TColor Value);
    const String& Caption() const { return caption; }
    void SetCaption(const String& Value);
    bool Visible() const { return visible; }
    virtual void SetVisible(bool Value);
    TNotifyEvent OnClick;
    virtual void Invalidate() = 0;
protected:
    virtual void BoundsChanged(const TRect& Old) { (void)Old; Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void CaptionChanged() { Invalidate(); }
    void Click();
    void InheritFont(const TFont& Source);     // takes the parent's font and stays ParentFont
    // A derived class that writes these directly bypasses SetBounds and with it the overrides that
    // follow a move or resize.
    int left = 0, top = 0, width = 0, height = 0;
    // Null until a parent is set, so code that reaches for the parent's widget has to allow for a
    // control without one.
    TWinControl* parent = nullptr;
    TAlign align = alNone;
    TFont font;
    bool parentFont = true;
    bool inheritingFont = false;
    TColor color = clBtnFace;
    String caption;
    bool visible = true;
    // A derived class may not reach protected members through a plain TControl pointer, so
    // TWinControl needs friendship to work on the controls in its list.
    friend class TWinControl;
};

// Drawn by its parent, in creation order, under every windowed control.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    ~TGraphicControl() override;
    void Invalidate() override;
    virtual void Paint(QPainter& Painter) = 0;
protected:
    void BoundsChanged(const TRect& Old) override;
};

class TWinControl : public TControl {
public:
    TWinControl(TComponent* AOwner, QWidget* AWidget);
    ~TWinControl() override;
    QWidget* Handle() const { return widget; }
    // Code that needs the control of exactly this widget must also compare Handle() with it, as
    // the accessibility factory does, and must allow for null.
    static TWinControl* FromHandle(const QWidget* Widget);
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetVisible(bool Value) override;
    void SetColor(TColor Value) override;
    void Invalidate() override;
    void Repaint();
    int TabOrder() const { return tabOrder; }
    void SetTabOrder(int Value) { tabOrder = Value; }
    void SetFocus();
    bool Focused() const;
    virtual bool WantsArrows() const { return false; }
    TNotifyEvent OnExit;
    const std::vector<TControl*>& Controls() const { return controls; }
    void PaintGraphics(QPainter& Painter, const QRegion& Area);   // only those meeting the dirty region
    void Realign();
    void WidgetResized();     // the widget's size changed from outside (window manager, layout)
protected:
    void FontChanged() override;
    virtual void ApplyColor();
    // A QPointer turns null when the widget is deleted, by Qt or by others, so Handle() can return
    // null while the control still lives.
    QPointer<QWidget> widget;
private:
    void AddControl(TControl* C);
    void RemoveControl(TControl* C);
    std::vector<TControl*> controls;
    int tabOrder = -1;
    bool aligning = false;
    friend class TControl;
    friend class TGraphicControl;
};

enum TShapeType { stRectangle, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape; }
    void SetShape(TShapeType Value) { shape = Value; Invalidate(); }
    TPen* Pen() { return &pen; }
    TBrush* Brush() { return &brush; }
    void Paint(QPainter& Painter) override;
private:
    TShapeType shape = stRectangle;
    TPen pen;
    TBrush brush;
};

// Opaque, in its parent's colour, and as large as its text.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    void Paint(QPainter& Painter) override;
protected:
    // Replaces the plain repaint of the base hook: a new font or caption changes the extent of the
    // text, and the label has to stay as large as that.
    void FontChanged() override { AdjustSize(); }
    void CaptionChanged() override { AdjustSize(); }
private:
    void AdjustSize();
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
protected:
    void CaptionChanged() override;
};

// Every assignment to Position is clamped into Min..Max before it is stored.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    int Min() const { return min; }
    int Max() const { return max; }
    int Position() const { return position; }
    void SetRange(int AMin, int AMax);
    void SetPosition(int Value);
    bool WantsArrows() const override { return true; }
private:
    // The starting position lies inside the starting range, so the clamp holds from the outset.
    // With this range a request for 15 is stored as 10 and one for -3 as 0.
    int min = 0, max = 10, position = 0;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    // Returned by value, so editing the list leaves the memo as it is until the list is handed to
    // SetLines.
    QStringList Lines() const;
    void SetLines(const QStringList& Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    void SetWordWrap(bool Value);
    void SetScrollBars(bool Value);
    bool WantsArrows() const override { return true; }
protected:
    void ApplyColor() override;
};

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    TBrush* Brush() { return &brush; }
    TPanelBevel BevelOuter() const { return bevelOuter; }
    TPanelBevel BevelInner() const { return bevelInner; }
    TBorderStyle BorderStyle() const { return borderStyle; }
    int BorderWidth() const { return borderWidth; }
    // Like the three setters after it, this repaints without comparing with the old value, so
    // setting four properties in a row asks for four repaints.
    void SetBevelOuter(TPanelBevel Value) { bevelOuter = Value; Invalidate(); }
    void SetBevelInner(TPanelBevel Value) { bevelInner = Value; Invalidate(); }
    void SetBorderStyle(TBorderStyle Value) { borderStyle = Value; Invalidate(); }
    void SetBorderWidth(int Value) { borderWidth = Value; Invalidate(); }
    void PaintPanel(QPainter& Painter, const QRegion& Area);
private:
    TBrush brush;
    TPanelBevel bevelOuter = bvRaised;
    TPanelBevel bevelInner = bvNone;
    TBorderStyle borderStyle = bsNone;
    int borderWidth = 0;
};

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);
    void SetAlignment(TAlignment Value);
    void SetCursor(TCursor Value);
protected:
    void CaptionChanged() override;
    void FontChanged() override;
};

// Raises OnClick only when a click changes the selection.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int Value);
    const QStringList& Items() const { return items; }
    void SetItems(const QStringList& Value, int Columns);
    QWidget* ItemButton(int Index) const;
protected:
    void CaptionChanged() override;
private:
    QStringList items;
    // Starts at -1, an index no entry of items can have, so at first nothing counts as selected.
    int itemIndex = -1;
};

class TImage : public TWinControl {
public:
    explicit TImage(TComponent* AOwner);
    TBitmap* Bitmap() { return &bitmap; }
private:
    TBitmap bitmap;
};
