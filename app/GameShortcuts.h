#pragma once
#include <QKeySequence>

class TForm1;

// The window's standard shortcuts; none takes a key the game itself uses (arrows, Z, keypad 5, Space, Return).
inline const QKeySequence HomePageKey{Qt::Key_F1};                       // opens the home page, at any time
inline const QKeySequence QuitKey{Qt::CTRL | Qt::Key_Q};                  // closes the window, at any time
inline const QKeySequence BestLapsKey{Qt::CTRL | Qt::Key_H};              // the best laps, not during a race
inline const QKeySequence MenuKeys[] = {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)};

// Installs them on the window; they live as long as it does.
void InstallShortcuts(TForm1& Form);
