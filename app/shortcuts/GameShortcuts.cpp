// SPDX-License-Identifier: MIT
#include "GameShortcuts.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QWidget>
#include "dispatch.h"
#include "fithost.h"

namespace {
void OnKey(QWidget* Window, const QKeySequence& Key, std::function<void()> Serve)
{
    auto* shortcut = new QShortcut(Key, Window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, Window, [Serve = std::move(Serve)] { Dispatch(Serve); });
}

// The display sends the Menu key as a keyboard request for a context menu before the key itself: the key's
// shortcut serves it, so the request is dropped, or a text box would open its own menu (and the form a second).
class KeyboardMenuRequests : public QObject {
public:
    explicit KeyboardMenuRequests(QWidget* Window) : QObject(Window), window(Window) {}
    bool eventFilter(QObject* Target, QEvent* e) override
    {
        if (e->type() != QEvent::ContextMenu || static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard)
            return false;
        auto* widget = qobject_cast<QWidget*>(Target);
        return widget && widget->window() == window;
    }
private:
    QWidget* window;
};

// The focused control's middle, where the toolkit puts a menu asked for from the keyboard; else the window's.
QPoint KeyboardMenuPlace(const QWidget* Window)
{
    const QWidget* focus = FocusedWidget();
    if (focus && focus->window() == Window)
        return focus->mapTo(Window, focus->rect().center());
    return Window->rect().center();
}
}

void InstallShortcuts(QWidget* Window, TShortcutActions Actions)
{
    OnKey(Window, HomePageKey, Actions.HomePage);
    OnKey(Window, QuitKey, Actions.Quit);
    OnKey(Window, BestLapsKey, Actions.BestLaps);
    for (const QKeySequence& key : MenuKeys)
        OnKey(Window, key, [Window, menu = Actions.Menu] { menu(KeyboardMenuPlace(Window)); });
    qApp->installEventFilter(new KeyboardMenuRequests(Window));
}
