// SPDX-License-Identifier: MIT
#include "SdlEntry.h"
#include <dlfcn.h>

namespace {
// Looks up SDL 2's functions by name at run time. SdlEntry runs Load on its first call; Load opens
// the library and has TakeAll fill one table through Take. The table is handed out only when every
// required function was found, otherwise the result is null.
constexpr const char* LibraryName = "libSDL2-2.0.so.0";

// F is deduced from the table's field, so the untyped address gets the signature SDL's header
// declares.
template <class F> bool Take(void* Library, const char* Name, F& Entry)
{
    Entry = reinterpret_cast<F>(dlsym(Library, Name));
    return Entry != nullptr;
}

bool TakeAll(void* L, TSdlEntry& e)
{
    // These four results are ignored: a missing one leaves its field null without failing the
    // load, so test the field before calling it.
    Take(L, "SDL_JoystickAttachVirtualEx", e.JoystickAttachVirtualEx);
    Take(L, "SDL_JoystickDetachVirtual", e.JoystickDetachVirtual);
    Take(L, "SDL_JoystickSetVirtualAxis", e.JoystickSetVirtualAxis);
    Take(L, "SDL_JoystickSetVirtualButton", e.JoystickSetVirtualButton);
    return Take(L, "SDL_SetHint", e.SetHint) && Take(L, "SDL_InitSubSystem", e.InitSubSystem)
           && Take(L, "SDL_QuitSubSystem", e.QuitSubSystem) && Take(L, "SDL_PumpEvents", e.PumpEvents)
           && Take(L, "SDL_PeepEvents", e.PeepEvents) && Take(L, "SDL_GameControllerOpen", e.GameControllerOpen)
           && Take(L, "SDL_GameControllerClose", e.GameControllerClose)
           && Take(L, "SDL_GameControllerName", e.GameControllerName)
           && Take(L, "SDL_GameControllerGetJoystick", e.GameControllerGetJoystick)
           && Take(L, "SDL_GameControllerGetAxis", e.GameControllerGetAxis)
           && Take(L, "SDL_GameControllerGetButton", e.GameControllerGetButton)
           && Take(L, "SDL_GameControllerHasRumble", e.GameControllerHasRumble)
           && Take(L, "SDL_GameControllerRumble", e.GameControllerRumble)
           && Take(L, "SDL_JoystickInstanceID", e.JoystickInstanceID) && Take(L, "SDL_NumJoysticks", e.NumJoysticks)
           && Take(L, "SDL_JoystickGetDeviceInstanceID", e.JoystickGetDeviceInstanceID)
           && Take(L, "SDL_JoystickOpen", e.JoystickOpen) && Take(L, "SDL_JoystickClose", e.JoystickClose);
}

const TSdlEntry* Load()
{
    // RTLD_NOW makes unresolved symbols fail here, as a null handle, rather than at some later
    // call.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static TSdlEntry entry{};
    if (TakeAll(library, entry))
        return &entry;
    // Addresses already stored in entry are no longer valid after this, hence null and not a
    // partly filled table.
    dlclose(library);
    return nullptr;
}
}

const TSdlEntry* SdlEntry()
{
    // Initialised once, so a failure is remembered as well: later calls do not try again.
    static const TSdlEntry* const entry = Load();
    return entry;
}
