#include "GameShortcuts.h"
#include <QApplication>
#include <QShortcut>
#include "RecordsDialog.h"
#include "U_Tarnwick2.h"
#include "dispatch.h"

namespace {
void OnKey(TForm1& Form, const QKeySequence& Key, std::function<void()> Serve)
{
    auto* shortcut = new QShortcut(Key, Form.Handle());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, Form.Handle(), [Serve = std::move(Serve)] { Dispatch(Serve); });
}

// The context menu at the focused control's middle, as the toolkit places a menu asked for from the keyboard.
void PopupFromKeyboard(TForm1& Form)
{
    QWidget* window = Form.Handle();
    const QWidget* focus = QApplication::focusWidget();
    const QPoint at = focus && focus->window() == window ? focus->mapTo(window, focus->rect().center()) : window->rect().center();
    bool handled = false;
    Form.FormContextPopup(&Form, {at.x(), at.y()}, handled);
}
}

void InstallShortcuts(TForm1& Form)
{
    OnKey(Form, HomePageKey, [&Form] { Form.StaticText1Click(Form.StaticText1); });
    OnKey(Form, QuitKey, [&Form] { Form.Close(); });
    OnKey(Form, BestLapsKey, [&Form] {
        if (Form.Records && !Form.RaceUnderway())
            ShowBestLaps(Form.Handle(), *Form.Records);
    });
    for (const QKeySequence& key : MenuKeys)
        OnKey(Form, key, [&Form] { PopupFromKeyboard(Form); });
}
