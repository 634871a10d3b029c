/*
 * Gives a window its keyboard shortcuts: each key sequence becomes a QShortcut owned by the
 * window, and pressing it hands the stored action to Dispatch. The menu keys work out the menu's
 * place at the moment of the press.
 */
#include "GameShortcuts.h"
#include <QApplication>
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

// The focused control's middle, where the toolkit puts a menu asked for from the keyboard; else the window's.
QPoint KeyboardMenuPlace(const QWidget* Window)
{
    const QWidget* focus = FocusedWidget();
    // mapTo needs Window to be the control's ancestor, so focus in another window falls through to
    // the middle.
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
}
