/*
 * Implements a tree of visual controls on top of Qt widgets. Owners delete the components they
 * own, while a separate parent tree decides where controls appear. Windowed controls hold a widget
 * and copy bounds, font and colour into it; graphic controls have none and are drawn by their
 * parent through PaintGraphics. Geometry travels both ways: SetBounds pushes it into the widget
 * and WidgetResized takes it back. User input returns through widget signals, which update the
 * control's state or call Click.
 */
#include "controls.h"
#include <algorithm>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include "application.h"
#include "bridge.h"

namespace {
// Maps widgets back to their controls for FromHandle. The constructor and destructor of
// TWinControl keep it up to date.
QHash<const QWidget*, TWinControl*>& Handles()
{
    static QHash<const QWidget*, TWinControl*> handles;
    return handles;
}
}

TComponent::TComponent(TComponent* AOwner) : owner(AOwner)
{
    if (owner)
        owner->components.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner) {
        auto& list = owner->components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TComponent::DestroyComponents()
{
    // Each deleted component erases itself from this list in its destructor, which is what ends
    // the loop. The newest goes first.
    while (!components.empty())
        delete components.back();
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    // Searches direct components only, in the order they were added, and ignores case; the first
    // match wins.
    for (TComponent* c : components)
        if (c->Name().compare(AName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    // A font change made directly on this control ends its link to the parent's font. A change
    // arriving through InheritFont must not, hence the flag.
    font.OnChange = [this] {
        if (!inheritingFont)
            parentFont = false;
        FontChanged();
    };
}

void TControl::InheritFont(const TFont& Source)
{
    inheritingFont = true;
    font.Assign(Source);
    inheritingFont = false;
}

TControl::~TControl()
{
    font.OnChange = nullptr;
    // Still set only if a derived destructor has not already detached the control and cleared
    // parent.
    if (parent)
        parent->RemoveControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == left && ATop == top && AWidth == width && AHeight == height)
        return;
    // The old rectangle is handed on so that the area the control leaves can be repainted as well.
    const TRect old = BoundsRect();
    left = ALeft;
    top = ATop;
    width = AWidth;
    height = AHeight;
    BoundsChanged(old);
}

void TControl::SetParent(TWinControl* AParent)
{
    if (parent == AParent)
        return;
    if (parent) {
        // Must come before the removal: a graphic control repaints through its parent, and the old
        // parent has to redraw the vacated area.
        Invalidate();
        parent->RemoveControl(this);
    }
    parent = AParent;
    if (parent) {
        parent->AddControl(this);
        if (parentFont)
            InheritFont(*parent->Font());
    }
}

void TControl::SetAlign(TAlign Value)
{
    align = Value;
    if (parent)
        parent->Realign();
}

void TControl::SetColor(TColor Value)
{
    color = Value;
    Invalidate();
}

void TControl::SetCaption(const String& Value)
{
    if (Value == caption)
        return;
    caption = Value;
    CaptionChanged();
}

void TControl::SetVisible(bool Value)
{
    visible = Value;
    Invalidate();
}

void TControl::Click()
{
    if (OnClick)
        Dispatch([&] { OnClick(this); });
}

TGraphicControl::~TGraphicControl()
{
    // Done here because in the base destructor the virtual Invalidate would no longer reach this
    // class's version. Clearing parent keeps the base from removing the control twice.
    if (parent) {
        Invalidate();
        parent->RemoveControl(this);
        parent = nullptr;
    }
}

void TGraphicControl::Invalidate()
{
    // A graphic control has no widget, so its rectangle, in the parent's coordinates, is marked
    // for repainting on the parent's widget.
    if (parent && parent->Handle())
        parent->Handle()->update(left, top, width, height);
}

void TGraphicControl::BoundsChanged(const TRect& Old)
{
    if (parent && parent->Handle()) {
        parent->Handle()->update(Old.Left, Old.Top, Old.Width(), Old.Height());
        Invalidate();
    }
}

// Takes over the widget, which the destructor deletes, and starts from the geometry it already
// has.
TWinControl::TWinControl(TComponent* AOwner, QWidget* AWidget) : TControl(AOwner), widget(AWidget)
{
    Handles().insert(AWidget, this);
    const QRect g = AWidget->geometry();
    left = g.left();
    top = g.top();
    width = g.width();
    height = g.height();
}

TWinControl::~TWinControl()
{
    if (parent) {
        parent->RemoveControl(this);
        parent = nullptr;
    }
    // Owned components go while the widget still exists, since their destructors may update or
    // detach from it.
    DestroyComponents();
    // Loops over a copy because SetParent(nullptr) erases from controls. Children owned elsewhere
    // are detached so that Qt does not delete their widgets along with this one.
    for (TControl* c : std::vector<TControl*>(controls))
        c->SetParent(nullptr);
    if (widget) {
        Handles().remove(widget);
        delete widget.data();
    }
}

TWinControl* TWinControl::FromHandle(const QWidget* Widget)
{
    return Handles().value(Widget, nullptr);
}

void TWinControl::SetParent(TWinControl* AParent)
{
    TControl::SetParent(AParent);
    if (!widget)
        return;
    // Qt hides a widget and moves it to (0, 0) when its parent changes, so the geometry is set
    // again and a visible control is shown again.
    widget->setParent(AParent ? AParent->Handle() : nullptr);
    widget->setGeometry(left, top, width, height);
    if (AParent && visible)
        widget->show();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The comparison skips a redundant setGeometry when the widget already has these bounds.
    if (widget && widget->geometry() != QRect(left, top, width, height))
        widget->setGeometry(left, top, width, height);
    Realign();
}

void TWinControl::SetVisible(bool Value)
{
    visible = Value;
    if (widget)
        widget->setVisible(Value);
}

void TWinControl::SetColor(TColor Value)
{
    color = Value;
    ApplyColor();
    Invalidate();
}

void TWinControl::ApplyColor()
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    p.setColor(QPalette::Button, ToQColor(color));
    widget->setPalette(p);
}

void TWinControl::Invalidate()
{
    if (widget)
        widget->update();
}

void TWinControl::Repaint()
{
    // Paints at once, whereas Invalidate only schedules a paint for the event loop.
    if (widget)
        widget->repaint();
}

void TWinControl::SetFocus()
{
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return widget && widget->hasFocus();
}

void TWinControl::FontChanged()
{
    if (widget) {
        widget->setFont(font.ToQFont());
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, ToQColor(font.Color()));
        p.setColor(QPalette::ButtonText, ToQColor(font.Color()));
        p.setColor(QPalette::Text, ToQColor(font.Color()));
        widget->setPalette(p);
    }
    // Children that still follow the parent's font get the new one; those with a font of their own
    // keep it.
    for (TControl* c : controls)
        if (c->parentFont)
            c->InheritFont(font);
    Invalidate();
}

void TWinControl::PaintGraphics(QPainter& Painter, const QRegion& Area)
{
    // Drawn in list order, so a later control covers an earlier one. Child widgets are skipped
    // because Qt paints them itself.
    for (TControl* c : controls) {
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g || !g->Visible() || !Area.intersects(QRect(g->left, g->top, g->width, g->height)))
            continue;
        // Each control draws from its own (0, 0) and is clipped to its size; restore undoes both
        // for the next one.
        Painter.save();
        Painter.translate(g->left, g->top);
        Painter.setClipRect(0, 0, g->width, g->height);
        g->Paint(Painter);
        Painter.restore();
    }
}

void TWinControl::Realign()
{
    // Ignores nested calls made while the children are being placed.
    if (aligning)
        return;
    aligning = true;
    int bottom = height;
    // Bottom controls stack upwards in list order: with height 300 and controls 20 and 30 high,
    // their tops are 280 and 250.
    for (TControl* c : controls)
        if (c->align == alBottom) {
            bottom -= c->height;
            c->SetBounds(0, bottom, width, c->height);
        }
    // Client controls share whatever is left above the bottom stack, so this needs the final value
    // of bottom. If the stack is taller than the control, they get height 0.
    for (TControl* c : controls)
        if (c->align == alClient)
            c->SetBounds(0, 0, width, std::max(0, bottom));
    aligning = false;
}

void TWinControl::WidgetResized()
{
    if (!widget)
        return;
    const QRect g = widget->geometry();
    // Calls the base version on purpose: the widget already has this geometry, so only the fields
    // need to follow.
    TControl::SetBounds(g.left(), g.top(), g.width(), g.height());
    Realign();
}

void TWinControl::AddControl(TControl* C)
{
    controls.push_back(C);
    C->Invalidate();
}

void TWinControl::RemoveControl(TControl* C)
{
    controls.erase(std::remove(controls.begin(), controls.end(), C), controls.end());
}

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner)
{
    width = height = 65;
}

void TShape::Paint(QPainter& Painter)
{
    TCanvas canvas;
    canvas.Attach(&Painter);
    canvas.Pen = pen;
    canvas.Brush = brush;
    // Moves the outline in by half the pen so that a thick stroke stays inside the bounds: width
    // 65 with pen 3 gives x = 1 and w = 63.
    const int inset = pen.Width / 2;
    int x = inset, y = inset;
    int w = width - pen.Width + 1, h = height - pen.Width + 1;
    if (shape == stCircle) {
        // The circle takes the shorter side and is centred: 65 by 41 with pen 1 gives side 41 and
        // x = 12.
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
        canvas.Ellipse(x, y, x + w, y + h);
    } else {
        canvas.FillRect({x, y, x + w, y + h});
    }
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TLabel::AdjustSize()
{
    const QFontMetrics metrics(font.ToQFont());
    SetBounds(left, top, metrics.horizontalAdvance(caption), metrics.height());
    // SetBounds does nothing when the size is unchanged, yet a new text of equal width still has
    // to be redrawn.
    Invalidate();
}

void TLabel::Paint(QPainter& Painter)
{
    // The label paints over its whole rectangle in the parent's colour; its own colour counts only
    // without a parent.
    Painter.fillRect(0, 0, width, height, ToQColor(parent ? parent->Color() : color));
    Painter.setFont(font.ToQFont());
    Painter.setPen(ToQColor(font.Color()));
    Painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QPushButton>())
{
    auto* b = static_cast<Bridge<QPushButton>*>(Handle());
    b->control = this;
    // Keeps Enter in a dialog from pressing the button merely because it has the focus.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { Click(); });
}

void TButton::CaptionChanged()
{
    static_cast<QPushButton*>(Handle())->setText(caption);
}

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QSlider>(Qt::Horizontal))
{
    auto* s = static_cast<Bridge<QSlider>*>(Handle());
    s->control = this;
    s->setTickPosition(QSlider::TicksBelow);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setRange(min, max);
    // Follows the user's moves; the setters below block signals while they change the slider.
    QObject::connect(s, &QSlider::valueChanged, [this](int v) { position = v; });
}

void TTrackBar::SetRange(int AMin, int AMax)
{
    min = AMin;
    // A maximum below the minimum is raised to it, which also keeps the bounds valid for
    // std::clamp in SetPosition.
    max = std::max(AMin, AMax);
    auto* s = static_cast<QSlider*>(Handle());
    const QSignalBlocker quiet(s);
    s->setRange(min, max);
    // About ten tick steps across the range: 0 to 100 gives 10, while 0 to 5 would give 0 and is
    // raised to 1.
    s->setTickInterval(std::max(1, (max - min) / 10));
    // Clamps the old position to the new range, so min and max must be set first.
    SetPosition(position);
}

void TTrackBar::SetPosition(int Value)
{
    position = std::clamp(Value, min, max);
    auto* s = static_cast<QSlider*>(Handle());
    if (s->value() != position) {
        const QSignalBlocker quiet(s);
        s->setValue(position);
    }
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QPlainTextEdit>())
{
    auto* e = static_cast<Bridge<QPlainTextEdit>*>(Handle());
    e->control = this;
    e->setFocusPolicy(Qt::StrongFocus);
    e->setFrameShape(QFrame::StyledPanel);
}

QStringList TMemo::Lines() const
{
    // An empty memo gives a list with one empty string, not an empty list.
    return static_cast<QPlainTextEdit*>(Handle())->toPlainText().split('\n');
}

void TMemo::SetLines(const QStringList& Value)
{
    static_cast<QPlainTextEdit*>(Handle())->setPlainText(Value.join('\n'));
}

bool TMemo::ReadOnly() const
{
    return static_cast<QPlainTextEdit*>(Handle())->isReadOnly();
}

void TMemo::SetReadOnly(bool Value)
{
    auto* e = static_cast<QPlainTextEdit*>(Handle());
    e->setReadOnly(Value);
    // setReadOnly resets the interaction flags, so this has to follow it; it adds selection by
    // keyboard. Switching read-only off restores the editing flags through setReadOnly alone.
    if (Value)
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool Value)
{
    static_cast<QPlainTextEdit*>(Handle())->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(bool Value)
{
    auto* e = static_cast<QPlainTextEdit*>(Handle());
    const auto policy = Value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    e->setVerticalScrollBarPolicy(policy);
    e->setHorizontalScrollBarPolicy(policy);
}

void TMemo::ApplyColor()
{
    auto* e = static_cast<QPlainTextEdit*>(Handle());
    QPalette p = e->palette();
    // A text edit fills its background from the Base role, not from the Window and Button roles
    // the inherited version sets.
    p.setColor(QPalette::Base, ToQColor(color));
    e->setPalette(p);
}

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QWidget>())
{
    auto* w = static_cast<Bridge<QWidget>*>(Handle());
    w->control = this;
    w->paint = [this](QPainter& p, const QRegion& area) { PaintPanel(p, area); };
    // Fields and widget are given the same default size, because the base constructor copied the
    // geometry before this resize.
    width = 185;
    height = 41;
    w->resize(width, height);
}

// Paints from back to front: background, outer bevel, border gap, inner bevel, caption and finally
// the graphic children, which may cover the caption.
void TPanel::PaintPanel(QPainter& Painter, const QRegion& Area)
{
    Painter.fillRect(Area.boundingRect(), ToQColor(color));
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    QRect r(0, 0, width, height);
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        // Raised means light at the top left and dark at the bottom right; any other bevel swaps
        // them.
        const QColor topLeft = kind == bvRaised ? light : dark, bottomRight = kind == bvRaised ? dark : light;
        Painter.setPen(topLeft);
        Painter.drawLine(r.left(), r.top(), r.right(), r.top());
        Painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        Painter.setPen(bottomRight);
        Painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        Painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        // Each drawn bevel shrinks the rectangle by one pixel per side. Two bevels and a border of
        // 2 take 4 per side, leaving 177 by 33 of a 185 by 41 panel for the caption.
        r.adjust(1, 1, -1, -1);
    };
    bevel(bevelOuter);
    r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
    bevel(bevelInner);
    if (!caption.isEmpty()) {
        Painter.setFont(font.ToQFont());
        Painter.setPen(ToQColor(font.Color()));
        Painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    PaintGraphics(Painter, Area);
}

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QLabel>())
{
    auto* l = static_cast<Bridge<QLabel>*>(Handle());
    l->control = this;
    l->clicked = [this] { Click(); };
}

void TStaticText::SetAlignment(TAlignment Value)
{
    const Qt::Alignment h = Value == taCenter ? Qt::AlignHCenter : Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    static_cast<QLabel*>(Handle())->setAlignment(h | Qt::AlignTop);
}

void TStaticText::SetCursor(TCursor Value)
{
    // Any value other than crHandPoint shows the arrow.
    Handle()->setCursor(Value == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TStaticText::CaptionChanged()
{
    static_cast<QLabel*>(Handle())->setText(caption);
}

void TStaticText::FontChanged()
{
    TWinControl::FontChanged();
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QGroupBox>())
{
    auto* g = static_cast<Bridge<QGroupBox>*>(Handle());
    g->control = this;
    new QGridLayout(g);
}

void TRadioGroup::CaptionChanged()
{
    static_cast<QGroupBox*>(Handle())->setTitle(caption);
}

void TRadioGroup::SetItems(const QStringList& Value, int Columns)
{
    auto* g = static_cast<QGroupBox*>(Handle());
    auto* grid = static_cast<QGridLayout*>(g->layout());
    // The old buttons must go first, since SetItemIndex and ItemButton find buttons by their place
    // among the group box's children.
    for (QRadioButton* b : g->findChildren<QRadioButton*>())
        delete b;
    items = Value;
    auto* group = new QButtonGroup(g);
    Columns = std::max(1, Columns);
    // Rounds up: 5 items in 2 columns need 3 rows. With no items rows is 0, but the loop that
    // divides by it does not run.
    const int rows = (int(items.size()) + Columns - 1) / Columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], g);
        b->setChecked(i == itemIndex);
        group->addButton(b, i);
        // Fills column by column: with 3 rows, item 3 lands in row 0 of column 1.
        grid->addWidget(b, i % rows, i / rows);
    }
    QObject::connect(group, &QButtonGroup::idClicked, [this](int id) {
        // Clicking the item already selected reports nothing.
        if (id == itemIndex)
            return;
        itemIndex = id;
        Click();
    });
}

void TRadioGroup::SetItemIndex(int Value)
{
    // An index outside the list is stored as -1, meaning no selection.
    itemIndex = Value >= 0 && Value < items.size() ? Value : -1;
    auto* g = static_cast<QGroupBox*>(Handle());
    const auto buttons = g->findChildren<QRadioButton*>();
    // setChecked does not emit idClicked, so a selection made by code does not call Click.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == itemIndex);
}

QWidget* TRadioGroup::ItemButton(int Index) const
{
    const auto buttons = Handle()->findChildren<QRadioButton*>();
    // Gives null for an index without a button, so callers have to check.
    return Index >= 0 && Index < buttons.size() ? buttons[Index] : nullptr;
}

TImage::TImage(TComponent* AOwner) : TWinControl(AOwner, new Bridge<QWidget>())
{
    auto* w = static_cast<Bridge<QWidget>*>(Handle());
    w->control = this;
    // Draws the bitmap unscaled from the top left corner, whatever the size of the control.
    w->paint = [this](QPainter& p, const QRegion&) { p.drawImage(0, 0, bitmap.Image()); };
    width = height = 105;
    w->resize(width, height);
    // Changes reported by the bitmap's canvas schedule a repaint, so callers that draw on it need
    // not invalidate the control themselves.
    bitmap.Canvas()->OnChange = [this] { Invalidate(); };
}
