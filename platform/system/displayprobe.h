// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>

struct xcb_connection_t;
struct wl_display;

// Which display the toolkit is to start on, decided before it starts, so that a display that cannot be reached ends
// the program with one clear line instead of the toolkit's abort.

// What the user asked for: Qt's own -platform and -display arguments and the environment the toolkit reads.
struct TDisplayRequest {
    QByteArray Platform;         // -platform, else QT_QPA_PLATFORM; empty: the user chose none
    QString PlatformFrom;        // "-platform" or "QT_QPA_PLATFORM"
    QByteArray X11Display;       // -display, else DISPLAY; empty: none
    QString X11DisplayFrom;      // "-display" or "DISPLAY"
    QByteArray WaylandDisplay;   // WAYLAND_DISPLAY; empty: none
    bool WaylandSocket = false;  // WAYLAND_SOCKET: a connection handed over, used up by the first connect
    QByteArray SessionType;      // XDG_SESSION_TYPE

    static TDisplayRequest FromCommandLine(int argc, char** argv);     // and from the environment
};

enum class TDisplayKind { Other, X11, Wayland };

// The platform a QT_QPA_PLATFORM entry or -platform argument names ("xcb", "wayland-egl:option"): Other for any
// but X11 and Wayland.
TDisplayKind KindOfPlatform(const QByteArray& Platform);

// The outcome: the platform to give the toolkit where the user chose none, or the one line that says what was
// tried and could not be reached.
struct TDisplayChoice {
    TDisplayKind Kind = TDisplayKind::Other;     // where the toolkit will start; Other: not probed (its own choice)
    QByteArray SetPlatform;                      // empty: the user's choice stands
    QString Failure;                             // empty: start the toolkit
};

// Reach: connects to the display of that kind and name (Wayland's empty name: the library's default); empty when
// it was reached, else why not, as it follows the display's name ("cannot be reached (Connection refused)").
using TReach = std::function<QString(TDisplayKind Kind, const QByteArray& Name)>;

// Respects the user's platform; without one, takes the first that can be reached in the toolkit's own order
// (Wayland where WAYLAND_DISPLAY or the session names it, then X11).
TDisplayChoice ChooseDisplay(const TDisplayRequest& Request, const TReach& Reach);

// The probe on the real display servers: the connection to the chosen display stays open as long as the probe,
// for questions about the screen that must be answered before the toolkit starts.
class TDisplayProbe {
public:
    explicit TDisplayProbe(const TDisplayRequest& Request);
    ~TDisplayProbe();
    TDisplayProbe(const TDisplayProbe&) = delete;
    TDisplayProbe& operator=(const TDisplayProbe&) = delete;
    const TDisplayChoice& Choice() const { return choice; }
    xcb_connection_t* X11() const { return x11; }           // null unless the choice is X11
    wl_display* Wayland() const { return wayland; }         // null unless the choice is Wayland
private:
    QString Reach(TDisplayKind Kind, const QByteArray& Name);
    void Disconnect();
    xcb_connection_t* x11 = nullptr;        // before choice: the constructor's Reach connects and disconnects them
    wl_display* wayland = nullptr;
    TDisplayChoice choice;
};

// The platform plugins the toolkit can load, by the names -platform takes, sorted.
QList<QByteArray> AvailablePlatforms();

// The line for a toolkit that could not start on the platform it was given (Platform empty: its default); Said:
// the toolkit's own last words, for a platform that exists.
QString ToolkitStartFailure(const TDisplayRequest& Request, const QByteArray& Platform, const QString& Said = {});

// Whether a window's picture goes to an X server better through shared memory than as plain requests: where the
// largest picture (the screen, or a window of WindowPixels logical pixels at Scale, in 4-byte pixels) exceeds the
// largest request (RequestBytes), the toolkit sends it through a copy as large as a request that it keeps.
bool SharedImagesPay(double ScreenPixels, double WindowPixels, double Scale, double RequestBytes);
