// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QKeySequence>
#include <QPoint>

class QWidget;

// The window's standard shortcuts; none takes a key the game itself uses (arrows, Z, keypad 5, Space, Return).
inline const QKeySequence HomePageKey{Qt::Key_F1};
inline const QKeySequence QuitKey{Qt::CTRL | Qt::Key_Q};
inline const QKeySequence BestLapsKey{Qt::CTRL | Qt::Key_H};
inline const QKeySequence MenuKeys[] = {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)};

// What each serves; each decides for itself whether it is served now (the best laps and the menu are not during
// a race).
struct TShortcutActions {
    std::function<void()> HomePage, Quit, BestLaps;
    std::function<void(QPoint ClientPos)> Menu;     // where a menu asked for from the keyboard goes
};

// Installs them on the window; they live as long as it does.
void InstallShortcuts(QWidget* Window, TShortcutActions Actions);
