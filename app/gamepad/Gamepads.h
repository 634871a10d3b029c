// SPDX-License-Identifier: MIT
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <QString>

class QFileSystemWatcher;
struct _SDL_GameController;
struct _SDL_Joystick;
struct TSdlEntry;

// A controller's buttons in the standard layout's names: A the bottom face button, Back also called Select.
enum class TPadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
                        Up, Down, Left, Right, Other };
enum class TPadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

struct TPadEvent {
    enum TKind { Connected, Disconnected, Pressed, Released };
    TKind Kind;
    int Pad;                    // the controller's id, never reused while the program runs
    TPadButton Button = TPadButton::Other;
    QString Name;               // the controller's, with Connected and Disconnected
};

// The game controllers SDL knows, through its joystick and game-controller subsystems only (no video, audio or
// window, no signal handlers of its own). Without the library nothing is connected and nothing happens.
class TGamepads {
public:
    TGamepads();
    ~TGamepads();
    TGamepads(const TGamepads&) = delete;
    TGamepads& operator=(const TGamepads&) = delete;
    bool Start();               // false, silently, where SDL is missing or does not start; the controllers present
                                // then come as Connected events
    bool Started() const { return sdl != nullptr; }
    // Starts now where a joystick's input device is plugged in, else as soon as one is: a game played without
    // controllers never loads the library. Started follows a start.
    void StartWhenPlugged(std::function<void()> Started);
    void Pump();                // takes the controllers' news; with none connected, at most every IdlePumpMs
    std::optional<TPadEvent> Next();     // the oldest news taken, if any
    int Connected() const { return int(pads.size()); }
    std::vector<int> Ids() const;       // of the controllers connected, oldest first
    double Axis(int Pad, TPadAxis Axis) const;     // -1..1, 0 at rest and for an unknown pad; sticks down and right +
    bool CanRumble(int Pad) const;
    bool AnyCanRumble() const;
    void Rumble(int Pad, double Strength, int Ms);     // Strength 0..1 of both motors

    static constexpr int IdlePumpMs = 250;      // how often a new controller is looked for while none is connected

    // Virtual controllers, as tests and the scripted controller use them: a standard controller of 15 buttons and
    // 6 axes, with or without rumble. -1: none could be made.
    int AttachVirtual(const QString& Name, bool Rumbles);
    void SetVirtualButton(int Pad, TPadButton Button, bool Down);
    void SetVirtualAxis(int Pad, TPadAxis Axis, double Value);     // -1..1
    void DetachVirtual(int Pad);
    int RumblesAsked(int Pad) const;     // rumbles of a virtual controller begun so far

private:
    struct TPad {
        _SDL_GameController* Controller;
        QString Name;
    };
    struct TVirtual {
        _SDL_Joystick* Joystick = nullptr;
        QByteArray Name;
        int Rumbles = 0;
    };
    const TSdlEntry* sdl = nullptr;
    std::map<int, TPad> pads;
    std::map<int, std::unique_ptr<TVirtual>> virtuals;
    std::chrono::steady_clock::time_point lastPump{};
    bool pumpNow = true;
    std::unique_ptr<QFileSystemWatcher> plugWatch;
    std::optional<TPadEvent> Open(int DeviceIndex);
};
