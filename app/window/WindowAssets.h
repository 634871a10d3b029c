// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>
#include "types.h"

// The game's home page, relative to the folder above the program's: the same in the build and the installed tree.
inline constexpr const char* HomePage = "share/tarnwick/index.html";
// The home page's file:// address in the language in use, computed from where the program runs.
String CreditUrl();
// The window's icon: every size of the ladybird rendered for the desktop's icon theme.
QIcon WindowIcon();
