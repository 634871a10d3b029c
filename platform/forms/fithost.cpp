// SPDX-License-Identifier: MIT
#include "fithost.h"
#include <algorithm>
#include <cmath>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionFrame>

namespace {
// The frame the window was designed with: outer 1486 x 829 around its 1468 x 784 client area.
constexpr int DesignedFrameWidth = 18, DesignedFrameHeight = 45;
constexpr double LeastFactor = 0.6;     // below it the text is no longer readable

// Only the presence of a variable counts: one set to 1 turns the fitting off as well.
bool UserScaleSet()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
}

int Scaled(int Length, double Factor) { return int(std::lround(Length * Factor)); }
}

double FitFactor(QSize WorkArea, QSize ClientSize, bool UserScale)
{
    if (UserScale || ClientSize.isEmpty() || WorkArea.isEmpty())
        return 1;
    // The tighter direction decides. A 1468 x 784 client on a 1280 x 720 work area gives min(1280
    // / 1486, 720 / 829), about 0.86; on 800 x 600 it gives about 0.54, which is raised to 0.6, so
    // the window is then larger than the screen.
    const double f = std::min({1.0, double(WorkArea.width()) / (ClientSize.width() + DesignedFrameWidth),
                               double(WorkArea.height()) / (ClientSize.height() + DesignedFrameHeight)});
    return f >= 1 ? 1 : std::max(f, LeastFactor);
}

double FitFactor(const QScreen* Screen, QSize ClientSize)
{
    // The work area on X11; on Wayland the output's size, the compositor placing the window.
    return Screen ? FitFactor(Screen->availableGeometry().size(), ClientSize, UserScaleSet()) : 1;
}

FitHost::FitHost(QWidget* Window, double Factor, Hooks Calls)
    : window(Window), factor(Factor), hooks(std::move(Calls))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    QGraphicsProxyWidget* proxy = scene->addWidget(Window);
    proxy->setPos(0, 0);
    setTransform(QTransform::fromScale(factor, factor));
    setWindowTitle(Window->windowTitle());
    setWindowIcon(Window->windowIcon());
    setFocusPolicy(Qt::StrongFocus);
    Window->installEventFilter(this);
    FollowWindowSize();
    for (QAbstractScrollArea* area : Window->findChildren<QAbstractScrollArea*>())
        if (area->frameShape() != QFrame::NoFrame)
            framed.append(area);
}

FitHost::~FitHost()
{
    if (window)
        window->removeEventFilter(this);
    // Taking the widget out of the proxy keeps it alive: the scene is the view's child, and a
    // proxy deleted with it deletes the widget it still holds.
    if (QGraphicsProxyWidget* proxy = window ? window->graphicsProxyWidget() : nullptr)
        proxy->setWidget(nullptr);
}

QWidget* TopLevelParent(QWidget* Widget)
{
    FitHost* host = Widget ? FitHost::Of(Widget->window()) : nullptr;
    return host ? static_cast<QWidget*>(host) : Widget;
}

FitHost* FitHost::Of(const QWidget* Window)
{
    const QGraphicsProxyWidget* proxy = Window ? Window->graphicsProxyWidget() : nullptr;
    if (!proxy || !proxy->scene())
        return nullptr;
    for (QGraphicsView* view : proxy->scene()->views())
        if (auto* host = dynamic_cast<FitHost*>(view))
            return host;
    return nullptr;
}

void FitHost::FollowWindowSize()
{
    const QSize logical = window->size();
    scene()->setSceneRect(0, 0, logical.width(), logical.height());
    const QSize shown(Scaled(logical.width(), factor), Scaled(logical.height(), factor));
    // When resizeEvent resizes the window, that resize comes back here; the host has its new size
    // already, so only the scene rectangle follows.
    if (size() != shown && !resizing)
        resize(shown);
}

void FitHost::drawForeground(QPainter* Painter, const QRectF& Area)
{
    QGraphicsView::drawForeground(Painter, Area);
    if (!window)
        return;
    // A frame line 1 px wide falls across two screen pixels at a scale below 1, and the framed widget's picture is
    // cut at the pixels it covers whole: its frame is drawn again here on those, at the screen's own resolution.
    Painter->save();
    Painter->resetTransform();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    for (const QPointer<QAbstractScrollArea>& area : framed) {
        const QRectF inScene(area ? area->mapTo(window.data(), QPoint(0, 0)) : QPoint(), area ? area->size() : QSize());
        if (!area || !area->isVisibleTo(window) || !Area.intersects(inScene))
            continue;
        const QRectF shown = viewportTransform().mapRect(inScene);
        const QRect inside(QPoint(int(std::ceil(shown.left())), int(std::ceil(shown.top()))),
                           QPoint(int(std::floor(shown.right())) - 1, int(std::floor(shown.bottom())) - 1));
        QStyleOptionFrame frame;
        frame.initFrom(area);
        frame.rect = inside;
        frame.frameShape = area->frameShape();
        frame.lineWidth = area->lineWidth();
        frame.midLineWidth = area->midLineWidth();
        if (area->frameShadow() == QFrame::Sunken)
            frame.state |= QStyle::State_Sunken;
        else if (area->frameShadow() == QFrame::Raised)
            frame.state |= QStyle::State_Raised;
        area->style()->drawControl(QStyle::CE_ShapedFrame, &frame, Painter, area);
    }
    Painter->restore();
}

bool FitHost::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate && window && !scene()->focusItem()) {
        const bool served = QGraphicsView::event(Event);
        FocusFirstControl();
        return served;
    }
    const auto* key = Event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(Event) : nullptr;
    const bool tab = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    QWidget* before = tab && window ? window->focusWidget() : nullptr;
    const bool served = QGraphicsView::event(Event);
    if (before && window->focusWidget() == before)
        WrapTabFocus(before, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return served;
}

// The proxy gives the window no focus when the host becomes active: give it where a window of its own has it then,
// to the control that had it last, else the first in tab order.
void FitHost::FocusFirstControl()
{
    QWidget* target = window->focusWidget();
    for (QWidget* w = window->nextInFocusChain(); !target && w && w != window; w = w->nextInFocusChain())
        if (w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            target = w;
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

// The proxy moves the focus along the window's chain but not round its end, where it stays put: wrap there, as
// a window of its own does.
void FitHost::WrapTabFocus(QWidget* From, bool Forward)
{
    bool wrapped = false;
    // The window itself is a link of the chain and marks its end. With the chain window, A, B, Tab
    // on B passes the window and reaches A, which gets the focus; Tab on A meets B before the
    // window, so nothing is wrapped. Coming back to From means there is no other stop.
    for (QWidget* w = From;;) {
        w = Forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == From)
            return;
        if (w == window) {
            wrapped = true;
            continue;
        }
        if (w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            if (wrapped)
                w->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void FitHost::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(!hooks.AskClose || hooks.AskClose());
}

void FitHost::resizeEvent(QResizeEvent* Event)
{
    QGraphicsView::resizeEvent(Event);
    // The window's own size follows in logical pixels, so that its own scaling on resize runs as unhosted.
    const QSize logical(Scaled(width(), 1 / factor), Scaled(height(), 1 / factor));
    // Compared in shown pixels because rounding makes the way back inexact: at 0.6 a window 1001
    // wide is shown 601 wide, which maps back to 1002 and would make the window grow by itself.
    const QSize shown(Scaled(window->width(), factor), Scaled(window->height(), factor));
    if (shown != size()) {
        resizing = true;
        window->resize(logical);
        resizing = false;
    }
}

void FitHost::moveEvent(QMoveEvent* Event)
{
    QGraphicsView::moveEvent(Event);
    if (hooks.Moved)
        hooks.Moved();
}

void FitHost::mousePressEvent(QMouseEvent* Event)
{
    QGraphicsView::mousePressEvent(Event);
    // The proxy passes the press on, but the focus goes to its first control: give it where a click on a
    // window gives it, to the innermost enabled widget under the pointer that takes the focus by click.
    if (!window)
        return;
    // Undoes the scale: at 0.6 a press at (300, 150) falls on the window's (500, 250).
    const QPoint at = mapToScene(Event->position().toPoint()).toPoint();
    QWidget* w = window->childAt(at);
    // Climbs from the innermost child and ends after the window itself, which may take the focus
    // too.
    for (w = w ? w : window.data(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            if (!w->hasFocus())
                w->setFocus(Qt::MouseFocusReason);
            return;
        }
}

bool FitHost::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == window) {
        switch (Event->type()) {
        case QEvent::Resize: FollowWindowSize(); break;
        case QEvent::WindowTitleChange: setWindowTitle(window->windowTitle()); break;
        case QEvent::WindowIconChange: setWindowIcon(window->windowIcon()); break;
        default: break;
        }
    }
    return QGraphicsView::eventFilter(Watched, Event);
}

void RepaintHost(const QWidget* Window, const QRect& Area)
{
    FitHost* host = FitHost::Of(Window);
    if (!host || !host->isVisible())
        return;
    // The area goes from the widget's coordinates to the window's, then through the view's scale;
    // the extra pixel on each side covers edges that scaling smooths across pixel borders.
    const QRect shown = host->mapFromScene(QRectF(Window->mapTo(Window->window(), Area.topLeft()), Area.size()))
                            .boundingRect().adjusted(-1, -1, 1, 1);
    // Unlike update(), repaint() draws before it returns.
    host->viewport()->repaint(shown);
}

QWidget* FocusedWidget()
{
    QWidget* focus = QApplication::focusWidget();
    auto* host = dynamic_cast<FitHost*>(focus);
    return host && host->Shown() ? host->Shown()->focusWidget() : focus;
}

QWindow* ShownWindowHandle(const QWidget* Widget)
{
    const QWidget* window = Widget->window();
    const FitHost* host = FitHost::Of(window);
    // Null until the toolkit has created the native window.
    return host ? host->windowHandle() : window->windowHandle();
}
