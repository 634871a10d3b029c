// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QPointer>
#include <QWidget>
#include "control.h"

class QPainter;
class QRegion;
class TGraphicControl;
class TWinControl : public TControl {
public:
    TWinControl(TComponent* AOwner, QWidget* AWidget);
    ~TWinControl() override;
    QWidget* Handle() const { return widget; }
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
    // Serves an arrow key's press itself instead of the form's focus moves; true: consumed, and steers nothing.
    virtual bool TakeArrow(WORD /*Key*/) { return false; }
    // Takes the release of a key whose press it began although the form's key handler consumed the release.
    virtual bool FinishesKeyPress(int /*QtKey*/) const { return false; }
    TNotifyEvent OnExit;
    const std::vector<TControl*>& Controls() const { return controls; }
    void PaintGraphics(QPainter& Painter, const QRegion& Area);   // only those meeting the dirty region
    void Realign();
    void WidgetResized();     // the widget's size changed from outside (window manager, layout)
protected:
    void FontChanged() override;
    virtual void ApplyColor();
    QPointer<QWidget> widget;
private:
    void AddControl(TControl* C);
    void RemoveControl(TControl* C);
    std::vector<TControl*> controls;
    std::vector<TGraphicControl*> graphics;     // the graphic ones among controls, in the same order
    int tabOrder = -1;
    bool aligning = false;
    friend class TControl;
    friend class TGraphicControl;
};
