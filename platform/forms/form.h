// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <QIcon>
#include <tuple>
#include <variant>
#include <vector>
#include "controls.h"

class FitHost;
class FormWidget;
class QKeyEvent;

enum TPosition { poDesigned, poScreenCenter };

using TMethod = std::variant<TNotifyEvent, TKeyEvent, TCloseQueryEvent>;

// A top-level window. It paints its background, then OnPaint, then its graphic controls in creation order.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    void Show();
    void Close();
    int Width() const;             // outer size: the frame's where a window manager framed it
    int Height() const;
    int ClientWidth() const { return width; }
    int ClientHeight() const { return height; }
    void SetClientSize(int AWidth, int AHeight);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    bool KeyPreview() const { return keyPreview; }
    void SetKeyPreview(bool Value) { keyPreview = Value; }
    void SetDoubleBuffered(bool) {}     // Qt paints every window through a back buffer already
    TPosition Position() const { return position; }
    void SetPosition(TPosition Value) { position = Value; }
    TCanvas* Canvas() { return &canvas; }

    TNotifyEvent OnCreate, OnResize, OnPaint;
    TKeyEvent OnKeyDown, OnKeyUp;
    TCloseQueryEvent OnCloseQuery;
    TContextPopupEvent OnContextPopup;    // a right-click on the background: the form or a graphic control
    // The window's icon, and the application's for its dialogs and message boxes: made and set just after the
    // window first painted itself, so start-up does not wait for it.
    void SetIconSource(std::function<QIcon()> Source) { iconSource = std::move(Source); }
    // Work that waits for the window's first picture: run from the event loop just after it, or soon if it was shown.
    void AfterFirstPaint(std::function<void()> Work);
    // What a granted close request also ends: the application's loop, for its main form.
    void SetCloseEnds(std::function<void()> Ending) { closeEnds = std::move(Ending); }

    // The form publishes its controls and handlers by name; the stored layout refers to them.
    template <class T> void Publish(const char* FieldName, T*& Field)
    {
        fields[FieldName] = [&Field, FieldName](TComponent* C) {
            Field = dynamic_cast<T*>(C);
            if (!Field)
                throw std::runtime_error(std::string("Control of the wrong kind for field ") + FieldName);
        };
    }
    void PublishMethod(const String& Name, TMethod Method) { methods[Name] = std::move(Method); }
    const TMethod* FindMethod(const String& Name) const;
    void AssignField(const String& Name, TComponent* C) const;
    void LoadFromResource(const String& ClassName);   // builds the controls, binds the handlers, runs OnCreate

    static TPoint CenteredOrigin(int ScreenWidth, int ScreenHeight, int WindowWidth, int WindowHeight);
protected:
    void CaptionChanged() override;
private:
    void PaintForm(QPainter& Painter, const QRegion& Area);
    void Resized();
    void CentreFramed();     // once the frame is known
    QSize OuterSize() const;
    QWidget* TopWidget() const;     // the window on the screen: the fit host where one shows the form scaled
    QRect CentredGeometry(const QMargins& Frame) const;   // the client area's place that centres the framed window
    bool CloseRequested();
    bool ContextPopup(TPoint MousePos);
    bool FilterKey(QObject* Receiver, QKeyEvent* Event);
    void DialogHidden(QObject* Object);
    TWinControl* FocusedControl() const;   // the control of this form that has the focus, if any
    std::map<String, std::function<void(TComponent*)>> fields;
    std::map<String, TMethod> methods;
    TCanvas canvas;
    bool keyPreview = false;
    TPosition position = poDesigned;
    bool shownOnce = false;
    std::function<QIcon()> iconSource;
    std::vector<std::function<void()>> afterFirstPaint;
    bool paintedOnce = false;
    std::function<void()> closeEnds;
    int centreTries = 0;          // requests to centre the window with its frame, once that is known
    QObject* keyFilter = nullptr;
    FitHost* host = nullptr;     // only where the screen cannot hold the window at its own size
    std::tuple<const void*, unsigned long long, int, bool> lastKey{};
    friend class FormWidget;
    friend class FormKeyFilter;
};

WORD VirtualKeyOf(int QtKey, Qt::KeyboardModifiers Modifiers);
