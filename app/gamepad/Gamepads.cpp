// SPDX-License-Identifier: MIT
#include "Gamepads.h"
#include <algorithm>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include "InputDevices.h"
#include "SdlEntry.h"

namespace {
constexpr int VirtualButtons = 15;     // A .. D-pad right, in SDL's order of the standard layout
constexpr int VirtualAxes = 6;
constexpr const char* InputFolder = "/dev/input";     // where the kernel's input devices appear

// The cast needs TPadButton to list its buttons in SDL's order; a number outside the standard
// layout becomes Other.
TPadButton ButtonOf(int SdlButton)
{
    return SdlButton >= 0 && SdlButton < VirtualButtons ? static_cast<TPadButton>(SdlButton) : TPadButton::Other;
}

// The 16-bit range reaches one further below zero, so each side has its own factor: -1.0 gives
// -32768, 1.0 gives 32767 and 0.5 gives 16383. Axis() is the way back.
Sint16 RawOf(double Value)
{
    return Sint16(std::clamp(Value, -1.0, 1.0) * (Value < 0 ? 32768 : 32767));
}

// SDL calls this with the userdata set in AttachVirtual, the pad's counter. A request with both
// motors at zero means stop and is not counted; returning 0 reports success.
int VirtualRumble(void* Counter, Uint16 Low, Uint16 High)
{
    if (Low != 0 || High != 0)
        ++*static_cast<int*>(Counter);
    return 0;
}
}

TGamepads::TGamepads() = default;


// Controllers and joysticks are closed while SDL still runs, then the subsystems are shut down.
// Without a successful Start nothing was opened.
TGamepads::~TGamepads()
{
    if (!sdl)
        return;
    for (auto& [id, pad] : pads)
        sdl->GameControllerClose(pad.Controller);
    for (auto& [id, v] : virtuals)
        sdl->JoystickClose(v->Joystick);
    sdl->QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
}

bool TGamepads::Start()
{
    if (sdl)
        return true;
    const TSdlEntry* entry = SdlEntry();
    if (!entry)
        return false;
    // Hints go before the initialisation, which reads them.
    entry->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");     // SIGINT and SIGTERM stay the game's
    entry->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");     // no SDL window: the game's has the focus
    if (entry->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    // Set after SDL has started, so a non-null sdl means running for the other methods, and a
    // failed start can be tried again.
    sdl = entry;
    pumpNow = true;
    return true;
}

void TGamepads::StartWhenPlugged(std::function<void()> Started)
{
    if (JoystickPresent()) {
        if (Start())
            Started();
        return;
    }
    if (!QFileInfo(InputFolder).isDir())
        return;     // no input devices at all here (a container): none can be plugged in
    plugWatch = std::make_unique<QFileSystemWatcher>(QStringList{InputFolder});
    // The folder changes for other devices too, so each signal looks for a joystick again. If
    // Start fails the watch stays, and the next change is another try.
    QObject::connect(plugWatch.get(), &QFileSystemWatcher::directoryChanged, [this, Started](const QString&) {
        if (!JoystickPresent() || !Start())
            return;
        // Deleting the watcher here would destroy the lambda that is running, along with its copy
        // of Started; deleteLater waits for the event loop.
        plugWatch.release()->deleteLater();     // from inside its own signal
        Started();
    });
}

void TGamepads::Pump()
{
    if (!sdl)
        return;
    const auto now = std::chrono::steady_clock::now();
    // With no pad open, the system is asked at most once per IdlePumpMs; pumpNow skips that wait
    // after a start or a change of virtual pads. Next() takes events from the queue but does not
    // fill it.
    if (pads.empty() && !pumpNow && now - lastPump < std::chrono::milliseconds(IdlePumpMs))
        return;
    pumpNow = false;
    lastPump = now;
    sdl->PumpEvents();
}

std::optional<TPadEvent> TGamepads::Open(int DeviceIndex)
{
    _SDL_GameController* c = sdl->GameControllerOpen(DeviceIndex);
    if (!c)
        return std::nullopt;
    // The device index is a position in a list that shifts as devices come and go. The instance id
    // stays with the pad, so it is the key from here on.
    const int id = sdl->JoystickInstanceID(sdl->GameControllerGetJoystick(c));
    if (pads.count(id)) {     // announced twice: at start and as it was attached
        // SDL counts the opens of a controller, so this close undoes the second open and leaves
        // the first handle usable.
        sdl->GameControllerClose(c);
        return std::nullopt;
    }
    const char* name = sdl->GameControllerName(c);
    pads[id] = {c, QString::fromUtf8(name ? name : "").left(200)};
    return TPadEvent{TPadEvent::Connected, id, TPadButton::Other, pads[id].Name};
}

// Hands out one event per call; call it until it returns nothing. Events that do not concern an
// open pad are dropped on the way.
std::optional<TPadEvent> TGamepads::Next()
{
    if (!sdl)
        return std::nullopt;
    SDL_Event e;
    while (sdl->PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index; in the removal and button events below it is an
            // instance id.
            if (std::optional<TPadEvent> added = Open(e.cdevice.which))
                return added;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto p = pads.find(e.cdevice.which); p != pads.end()) {
                // The name is copied out before the entry is erased.
                const TPadEvent gone{TPadEvent::Disconnected, p->first, TPadButton::Other, p->second.Name};
                sdl->GameControllerClose(p->second.Controller);
                pads.erase(p);
                return gone;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (pads.count(e.cbutton.which))
                return TPadEvent{e.type == SDL_CONTROLLERBUTTONDOWN ? TPadEvent::Pressed : TPadEvent::Released,
                                 e.cbutton.which, ButtonOf(e.cbutton.button), {}};
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::vector<int> TGamepads::Ids() const
{
    std::vector<int> ids;
    for (const auto& [id, pad] : pads)
        ids.push_back(id);
    return ids;
}

// An unknown pad reads as a centred stick. The two divisors make both ends come out as exactly -1
// and 1.
double TGamepads::Axis(int Pad, TPadAxis Axis) const
{
    const auto p = pads.find(Pad);
    if (p == pads.end())
        return 0;
    const Sint16 raw = sdl->GameControllerGetAxis(p->second.Controller, static_cast<SDL_GameControllerAxis>(Axis));
    return raw < 0 ? raw / 32768.0 : raw / 32767.0;
}

bool TGamepads::CanRumble(int Pad) const
{
    const auto p = pads.find(Pad);
    return p != pads.end() && sdl->GameControllerHasRumble(p->second.Controller);
}

bool TGamepads::AnyCanRumble() const
{
    return std::any_of(pads.begin(), pads.end(), [this](const auto& p) { return CanRumble(p.first); });
}

void TGamepads::Rumble(int Pad, double Strength, int Ms)
{
    const auto p = pads.find(Pad);
    if (p == pads.end())
        return;
    // Both motors get the same strength, cut to 0..1 first: 0.5 becomes 32767 of 65535.
    const auto motor = Uint16(std::clamp(Strength, 0.0, 1.0) * 0xFFFF);
    sdl->GameControllerRumble(p->second.Controller, motor, motor, Uint32(std::max(Ms, 0)));
}

int TGamepads::AttachVirtual(const QString& Name, bool Rumbles)
{
    // The attach function can be absent even while SDL runs, so it is tested on its own.
    if (!sdl || !sdl->JoystickAttachVirtualEx)
        return -1;
    // Kept on the heap because SDL is given the address of Rumbles; moving the pointer into the
    // map leaves that address unchanged.
    auto v = std::make_unique<TVirtual>();
    v->Name = Name.toUtf8();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = VirtualAxes;
    desc.nbuttons = VirtualButtons;
    desc.name = v->Name.constData();
    desc.userdata = &v->Rumbles;
    // Without this callback the pad has no rumble to offer, which lets CanRumble be tried both
    // ways.
    if (Rumbles)
        desc.Rumble = VirtualRumble;
    const int index = sdl->JoystickAttachVirtualEx(&desc);
    if (index < 0)
        return -1;
    v->Joystick = sdl->JoystickOpen(index);
    const int id = sdl->JoystickGetDeviceInstanceID(index);
    if (!v->Joystick) {
        // The device was attached but cannot be opened, so it is taken away again rather than left
        // without an owner.
        sdl->JoystickDetachVirtual(index);
        return -1;
    }
    virtuals[id] = std::move(v);
    pumpNow = true;
    return id;
}

void TGamepads::SetVirtualButton(int Pad, TPadButton Button, bool Down)
{
    // The button's value serves directly as SDL's button number; Other has none and is ignored.
    if (const auto v = virtuals.find(Pad); v != virtuals.end() && Button != TPadButton::Other)
        sdl->JoystickSetVirtualButton(v->second->Joystick, static_cast<int>(Button), Down ? 1 : 0);
}

void TGamepads::SetVirtualAxis(int Pad, TPadAxis Axis, double Value)
{
    if (const auto v = virtuals.find(Pad); v != virtuals.end())
        sdl->JoystickSetVirtualAxis(v->second->Joystick, static_cast<int>(Axis), RawOf(Value));
}

void TGamepads::DetachVirtual(int Pad)
{
    const auto v = virtuals.find(Pad);
    if (v == virtuals.end())
        return;
    sdl->JoystickClose(v->second->Joystick);
    virtuals.erase(v);
    // Detaching wants a device index, which may have shifted since the attach, so it is looked up
    // by instance id. The entry in pads stays until Next() meets the removal event.
    for (int i = 0, n = sdl->NumJoysticks(); i < n; ++i)
        if (sdl->JoystickGetDeviceInstanceID(i) == Pad) {
            sdl->JoystickDetachVirtual(i);
            break;
        }
    pumpNow = true;
}

int TGamepads::RumblesAsked(int Pad) const
{
    const auto v = virtuals.find(Pad);
    return v == virtuals.end() ? 0 : v->second->Rumbles;
}
