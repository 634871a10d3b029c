// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

// The few entry points of SDL 2 the gamepads use, taken from libSDL2-2.0.so.0 when first asked for.
struct TSdlEntry {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_PumpEvents) PumpEvents;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerName) GameControllerName;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_GameControllerGetAxis) GameControllerGetAxis;
    decltype(&SDL_GameControllerGetButton) GameControllerGetButton;
    decltype(&SDL_GameControllerHasRumble) GameControllerHasRumble;
    decltype(&SDL_GameControllerRumble) GameControllerRumble;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_NumJoysticks) NumJoysticks;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    // Virtual controllers, for tests; null where the library is older than 2.24.
    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;
    decltype(&SDL_JoystickDetachVirtual) JoystickDetachVirtual;
    decltype(&SDL_JoystickOpen) JoystickOpen;
    decltype(&SDL_JoystickClose) JoystickClose;
    decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis;
    decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton;
};

// The library's entry points; null where it is missing or lacks one the gamepads need. Opened once, never closed.
const TSdlEntry* SdlEntry();
