// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// The menu open now, as the player reads it: each item's text, with " (checked)" after a ticked one and " (disabled)"
// after one that cannot be chosen. The item whose text is Choose is chosen as the player chooses it, with Return,
// so that the menu returns it; with none the menu is closed. No menu open: an empty list.
QStringList TakePopup(const QString& Choose = {});

// Right-clicks client pixel At of the window Form as the toolkit delivers it (to the widget there, passed on to the
// form) and takes the menu that opens, as TakePopup does; While runs inside the menu's own loop before that.
QStringList RightClickMenu(QWidget* Form, QPoint At, const QString& Choose = {}, const std::function<void()>& While = {});

// The background at (700, 200), clear of every control.
inline constexpr QPoint Background{700, 200};
