// SPDX-License-Identifier: MIT
#pragma once
#include <cmath>

// The two ways a real becomes an integer in the game.
inline int Round(long double x) { return int(std::llrintl(x)); }    // to the nearest, halves to the even neighbour
inline int Trunc(long double x) { return int(std::truncl(x)); }     // toward zero
