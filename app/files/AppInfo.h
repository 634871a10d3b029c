// SPDX-License-Identifier: MIT
#pragma once

// The desktop entry's id: also the Wayland app id and the AppStream component id.
inline constexpr const char* AppId = "io.github.tarnwick.Tarnwick";
// The program's own name: the binary, the X11 window class and the folder of the player's data.
inline constexpr const char* AppName = "tarnwick";
// The project's version, from the build.
inline constexpr const char* AppVersion = TARNWICK_VERSION;
