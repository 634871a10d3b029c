// SPDX-License-Identifier: MIT
#include "form.h"
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QSlider>
#include <tuple>
#include "dispatch.h"
#include "bridge.h"
#include "display.h"
#include "fithost.h"
#include "sysutils.h"

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* Owner) : form(Owner) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void Navigate(bool Forward) { focusNextPrevChild(Forward); }
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        form->PaintForm(p, e->region());
        if (form->iconSource)
            QTimer::singleShot(0, this, [this, make = std::exchange(form->iconSource, nullptr)] {
                const QIcon icon = make();
                setWindowIcon(icon);
                QApplication::setWindowIcon(icon);     // after the window's own, so the display gets that once
            });
        form->paintedOnce = true;
        for (std::function<void()>& work : std::exchange(form->afterFirstPaint, {}))
            QTimer::singleShot(0, this, std::move(work));
    }
    bool event(QEvent* e) override
    {
        // The toolkit asks for a frame whenever something changed: at the compositor's pace it waits for the
        // compositor's word that the last frame is shown (the window's own update request brings it).
        if (e->type() == QEvent::UpdateRequest && !paced && !TPaintAtOnce::Now() && FramesFollowCompositor()
            && windowHandle()) {
            if (!pacing) {
                windowHandle()->installEventFilter(this);
                pacing = true;
            }
            windowHandle()->requestUpdate();
            return true;
        }
        return QWidget::event(e);
    }
    bool eventFilter(QObject* Watched, QEvent* e) override
    {
        if (Watched != windowHandle() || e->type() != QEvent::UpdateRequest)
            return QWidget::eventFilter(Watched, e);
        QEvent frame(QEvent::UpdateRequest);
        paced = true;
        QWidget::event(&frame);
        paced = false;
        return true;
    }
    void resizeEvent(QResizeEvent*) override { form->Resized(); }
    void moveEvent(QMoveEvent*) override { form->CentreFramed(); }
    void closeEvent(QCloseEvent* e) override
    {
        if (form->CloseRequested())
            e->accept();
        else
            e->ignore();
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // Windowed controls pass on the requests they do not serve themselves: those are no background.
        e->setAccepted(!childAt(e->pos()) && form->ContextPopup({e->pos().x(), e->pos().y()}));
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        // The style frames the focused control only in a window whose focus the keyboard moved, and showing
        // the window forgets that: a keyboard player sees the focus from the start.
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (!form->shownOnce) {
            form->shownOnce = true;
            if (!CompositorPlacesWindows()) {
                form->TopWidget()->activateWindow();
                form->TopWidget()->raise();
            }
        }
    }
private:
    TForm* form;
    bool pacing = false;     // the window's update requests are watched
    bool paced = false;      // the frame the compositor asked for is being painted
};

// Sees every key of the form's widgets first: arrows navigate unless a slider or memo has the focus,
// and with KeyPreview the form's key handlers may consume the key. Sees the form's dialogs close, too.
class FormKeyFilter : public QObject {
public:
    explicit FormKeyFilter(TForm* Owner) : form(Owner) {}
    bool eventFilter(QObject* Receiver, QEvent* Event) override
    {
        if (Event->type() == QEvent::Hide) {
            form->DialogHidden(Receiver);
            return false;
        }
        if (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease)
            return false;
        return form->FilterKey(Receiver, static_cast<QKeyEvent*>(Event));
    }
private:
    TForm* form;
};

namespace {
FormWidget* WidgetOf(const TForm* f) { return static_cast<FormWidget*>(f->Handle()); }
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new FormWidget(this))
{
    color = clBtnFace;
    parentFont = false;
    // No Tab stop: the window shows no focus of its own. A click on the background still gives it the focus.
    Handle()->setFocusPolicy(Qt::ClickFocus);
    keyFilter = new FormKeyFilter(this);
    qApp->installEventFilter(keyFilter);
}

TForm::~TForm()
{
    delete host;
    delete keyFilter;
    DestroyComponents();
}

void TForm::Show()
{
    if (!shownOnce && !host) {
        const double f = FitFactor(Handle()->screen() ? Handle()->screen() : QGuiApplication::primaryScreen(),
                                   Handle()->size());
        if (f < 1)
            host = new FitHost(Handle(), f, {[this] { return CloseRequested(); }, [this] { CentreFramed(); }});
    }
    QWidget* top = TopWidget();
    const bool centre = position == poScreenCenter && !shownOnce && !CompositorPlacesWindows();
    if (centre)
        top->setGeometry(CentredGeometry(FrameExtents(top->windowHandle()).value_or(QMargins())));
    Handle()->show();
    if (host)
        host->show();
    if (centre)
        WatchFrameExtents(top->windowHandle(), [this] { CentreFramed(); });
}

void TForm::AfterFirstPaint(std::function<void()> Work)
{
    if (paintedOnce)
        QTimer::singleShot(0, Handle(), std::move(Work));
    else
        afterFirstPaint.push_back(std::move(Work));
}

QWidget* TForm::TopWidget() const
{
    return host ? static_cast<QWidget*>(host) : Handle();
}

QRect TForm::CentredGeometry(const QMargins& Frame) const
{
    const QWidget* w = TopWidget();
    const QScreen* on = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // A window scaled to fit is centred on the work area, which it was made to fit.
    const QRect screen = host ? on->availableGeometry() : on->geometry();
    const QSize outer = w->size().grownBy(Frame);
    const TPoint origin = CenteredOrigin(screen.width(), screen.height(), outer.width(), outer.height());
    return {screen.topLeft() + QPoint(origin.X + Frame.left(), origin.Y + Frame.top()), w->size()};
}

void TForm::CentreFramed()
{
    // A window manager's frame is known only once the window is mapped: centre the framed window then. Its
    // own placement may still arrive after that request, so try again a few times until the window stays.
    constexpr int Tries = 3;
    if (position != poScreenCenter || centreTries >= Tries || CompositorPlacesWindows())
        return;
    QWidget* top = TopWidget();
    const std::optional<QMargins> frame = FrameExtents(top->windowHandle());
    if (!frame)
        return;
    const QRect centred = CentredGeometry(*frame);
    if (top->geometry() == centred && centreTries > 0) {
        centreTries = Tries;
        return;
    }
    ++centreTries;
    top->setGeometry(centred);
}

// A display without a window manager gives the keyboard to no window when a dialog goes: the form takes it back,
// as a window manager gives it. The compositor does so on Wayland, where a window cannot ask for it.
void TForm::DialogHidden(QObject* Object)
{
    const auto* dialog = qobject_cast<QWidget*>(Object);
    QWidget* top = TopWidget();
    if (!dialog || !dialog->isWindow() || dialog->windowType() != Qt::Dialog || !dialog->parentWidget()
        || dialog->parentWidget()->window() != top || CompositorPlacesWindows())
        return;
    QTimer::singleShot(0, top, [top] {
        if (top->isVisible() && !QApplication::activeModalWidget() && QApplication::activeWindow() != top)
            top->activateWindow();
    });
}

void TForm::Close()
{
    TopWidget()->close();
}

QSize TForm::OuterSize() const
{
    // The window manager's word on its frame where it gave one; the toolkit's estimate may be taken from a
    // half-built frame while the window is mapped.
    const QWidget* w = TopWidget();
    QSize outer = w->frameGeometry().size();
    if (const std::optional<QMargins> frame = FrameExtents(w->windowHandle()))
        outer = w->size().grownBy(*frame);
    if (!host)
        return outer;
    // The frame is the window manager's, unscaled: in the window's own logical pixels it counts 1 / factor.
    const QSize frame = outer - w->size();
    return Handle()->size() + QSize(int(frame.width() / host->Factor()), int(frame.height() / host->Factor()));
}

int TForm::Width() const
{
    return OuterSize().width();
}

int TForm::Height() const
{
    return OuterSize().height();
}

void TForm::SetClientSize(int AWidth, int AHeight)
{
    Handle()->resize(AWidth, AHeight);
    if (!Handle()->isVisible()) {
        width = AWidth;
        height = AHeight;
        Realign();
    }
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    Handle()->move(ALeft, ATop);
    SetClientSize(AWidth, AHeight);
}

void TForm::CaptionChanged()
{
    Handle()->setWindowTitle(caption);
}

const TMethod* TForm::FindMethod(const String& Name) const
{
    const auto found = methods.find(Name);
    return found == methods.end() ? nullptr : &found->second;
}

void TForm::AssignField(const String& Name, TComponent* C) const
{
    const auto found = fields.find(Name);
    if (found != fields.end())
        found->second(C);
}

TPoint TForm::CenteredOrigin(int ScreenWidth, int ScreenHeight, int WindowWidth, int WindowHeight)
{
    return {std::max(0, (ScreenWidth - WindowWidth) / 2), std::max(0, (ScreenHeight - WindowHeight) / 2)};
}

void TForm::PaintForm(QPainter& Painter, const QRegion& Area)
{
    // One fill: the paint event's region is the painter's clip already.
    Painter.fillRect(Area.boundingRect(), ToQColor(color));
    if (OnPaint) {
        canvas.Attach(&Painter, &Area);
        Painter.save();
        Dispatch([&] { OnPaint(this); });
        Painter.restore();
        canvas.Attach(nullptr);
    }
    PaintGraphics(Painter, Area);
}

void TForm::Resized()
{
    const QSize s = Handle()->size();
    left = Handle()->x();
    top = Handle()->y();
    width = s.width();
    height = s.height();
    Realign();
    if (OnResize)
        Dispatch([&] { OnResize(this); });
}

bool TForm::CloseRequested()
{
    bool canClose = true;
    if (OnCloseQuery)
        Dispatch([&] { OnCloseQuery(this, canClose); });
    if (canClose && closeEnds)
        closeEnds();
    return canClose;
}

bool TForm::ContextPopup(TPoint MousePos)
{
    bool handled = false;
    if (OnContextPopup)
        Dispatch([&] { OnContextPopup(this, MousePos, handled); });
    return handled;
}

WORD VirtualKeyOf(int QtKey, Qt::KeyboardModifiers Modifiers)
{
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)
        return WORD(0x41 + (QtKey - Qt::Key_A));
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
        return WORD((Modifiers & Qt::KeypadModifier ? 0x60 : 0x30) + (QtKey - Qt::Key_0));
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return WORD(0x70 + (QtKey - Qt::Key_F1));
    switch (QtKey) {
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Clear: return vk::Clear;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0xFF;
    }
}

bool TForm::FilterKey(QObject* Receiver, QKeyEvent* Event)
{
    auto* target = qobject_cast<QWidget*>(Receiver);
    if (!target || target->window() != Handle())
        return false;
    const bool press = Event->type() == QEvent::KeyPress;
    if (!press && Event->isAutoRepeat())
        return false;     // a held key repeats its key-down alone
    QWidget* focus = FocusedWidget();
    if (focus && focus->window() == Handle()) {
        if (target != focus)
            return false;     // the same key again, propagating to a parent
    } else {
        const auto stamp = std::make_tuple(static_cast<const void*>(Event), Event->timestamp(), Event->key(), press);
        if (stamp == lastKey)
            return false;
        lastKey = stamp;
    }

    WORD key = VirtualKeyOf(Event->key(), Event->modifiers());
    // Only the press of an arrow moves the focus: its release, like every other, goes on to OnKeyUp.
    const bool arrow = key >= vk::Left && key <= vk::Down;
    TWinControl* focused = FocusedControl();
    if (press && arrow && focused && focused->TakeArrow(key))
        return true;
    if (press && arrow && focus && focus != Handle() && !(focused && focused->WantsArrows())) {
        WidgetOf(this)->Navigate(key == vk::Right || key == vk::Down);
        return true;
    }
    if (!keyPreview && target != Handle())
        return false;
    TShiftState shift = 0;
    if (Event->modifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (Event->modifiers() & Qt::AltModifier) shift |= ssAlt;
    if (Event->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
    const TKeyEvent& handler = press ? OnKeyDown : OnKeyUp;
    if (handler)
        Dispatch([&] { handler(this, key, shift); });
    if (key != 0)
        return false;
    // Consumed; but a control still sees the release of a press it began (Space clicks a button on release).
    focused = press ? nullptr : FocusedControl();
    return !(focused && focused->FinishesKeyPress(Event->key()));
}

TWinControl* TForm::FocusedControl() const
{
    TWinControl* focused = nullptr;
    for (const QWidget* w = FocusedWidget(); w && !focused; w = w->parentWidget())
        focused = TWinControl::FromHandle(w);
    return focused && focused != this && focused->Handle()->window() == Handle() ? focused : nullptr;
}
