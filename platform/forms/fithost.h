// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QGraphicsView>
#include <QPointer>

class QAbstractScrollArea;
class QScreen;

// The one scale below 1 (at least 0.6) at which a window of ClientSize, in the frame it was designed with, fits the
// screen's work area; 1 where it fits already or the user set a scale of his own.
double FitFactor(QSize WorkArea, QSize ClientSize, bool UserScale);
double FitFactor(const QScreen* Screen, QSize ClientSize);     // from the screen's work area and the environment

// The top-level window that shows a form's widget at the fit factor: the widget keeps its own logical size and
// coordinates, the view draws it scaled.
class FitHost : public QGraphicsView {
public:
    struct Hooks {
        std::function<bool()> AskClose;     // the form's close query: true lets the window close
        std::function<void()> Moved;
    };
    FitHost(QWidget* Window, double Factor, Hooks Calls);
    ~FitHost() override;     // gives the window back unhosted: its control owns it
    double Factor() const { return factor; }
    QWidget* Shown() const { return window; }
    static FitHost* Of(const QWidget* Window);     // the host showing this window widget, if any
protected:
    bool event(QEvent* Event) override;
    void drawForeground(QPainter* Painter, const QRectF& Area) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
private:
    void FollowWindowSize();
    void WrapTabFocus(QWidget* From, bool Forward);
    void FocusFirstControl();
    QPointer<QWidget> window;
    QList<QPointer<QAbstractScrollArea>> framed;     // the window's scroll areas with a frame: the memo
    double factor;
    Hooks hooks;
    bool resizing = false;
};

// Repaints the host's picture of Area (the window's logical coordinates) at once, where the window is hosted.
void RepaintHost(const QWidget* Window, const QRect& Area);

// QApplication::focusWidget(), or where that is a fit host, the focused widget of the window it shows (the
// toolkit names the view, which passes the keys on to that widget).
QWidget* FocusedWidget();

// The parent for a dialog or a menu of Widget's window: the fit host where one shows it, since a top-level child of
// a widget inside the host's scene would be drawn inside the scene too, without a frame and cut at its edges.
QWidget* TopLevelParent(QWidget* Widget);

// The toolkit window that shows Widget: its own window's, or the fit host's where that shows it.
QWindow* ShownWindowHandle(const QWidget* Widget);
