// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

// Whether an input device of the kernel's is a joystick or gamepad: one of the event devices under SysInput
// (the kernel's /sys/class/input) whose key capabilities hold a joystick's or a gamepad's buttons.
bool JoystickPresent(const QString& SysInput = "/sys/class/input");
// A key capability bitmask as the kernel writes it: hexadecimal words, the most significant first.
bool HasJoystickButton(const QString& KeyCapabilities);
