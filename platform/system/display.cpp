// SPDX-License-Identifier: MIT
#include "display.h"
#include <cstdlib>
#include <cstring>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace {
// Answers what the rest of the program must know about the display server: whether it is Wayland,
// and what frame surrounds a window. Every answer starts from the platform name the toolkit
// reports. On X11, frame sizes come from a window property read over the toolkit's own connection,
// and an event filter reports later changes to that property. Platforms that are neither X11 nor
// Wayland fall back on the toolkit's frame estimate. An empty result means the frame is not known
// yet, not that it is zero wide.
bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Owns a reply that xcb allocated with malloc, hence free and not delete; a null reply is
// harmless. Build it in place: a copy would free the same reply twice.
template <class T> struct Reply {
    T* value;
    ~Reply() { std::free(value); }
};

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// An atom lasts as long as the server: asked once per connection, not at every look at the frame.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* Connection)
{
    static const char Name[] = "_NET_FRAME_EXTENTS";
    static xcb_connection_t* askedOn = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (Connection != askedOn) {
        // The 0 asks the server to create the name if nobody has used it yet, so the atom can be
        // watched for before a window manager sets the property.
        const Reply<xcb_intern_atom_reply_t> reply{
            xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr)};
        atom = reply.value ? reply.value->atom : xcb_atom_t(XCB_ATOM_NONE);
        askedOn = Connection;
    }
    return atom;
}

// _NET_FRAME_EXTENTS of a window in device pixels: left, right, top, bottom.
std::optional<QMargins> NetFrameExtents(xcb_connection_t* Connection, xcb_window_t Window)
{
    const xcb_atom_t atom = FrameExtentsAtom(Connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const Reply<xcb_get_property_reply_t> property{xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, Window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr)};
    // Four 32-bit values make 16 bytes. A property not set yet comes back with format 0 and ends
    // here too.
    if (!property.value || property.value->format != 32 || xcb_get_property_value_length(property.value) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.value));
    // QMargins takes left, top, right, bottom, so the middle two swap: 1, 1, 30, 2 becomes left 1,
    // top 30, right 1, bottom 2.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Sees the window manager set a window's _NET_FRAME_EXTENTS among the X events and reports it after the
// event, from the event loop.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(QWindow* Window, xcb_atom_t Atom, std::function<void()> Changed)
        : QObject(Window), window(Window), atom(Atom), changed(std::move(Changed))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameExtentsWatch() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(Message);
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(Message);
        // The handle is tested first because winId() would create the native window.
        if (notify->atom == atom && window->handle() && notify->window == xcb_window_t(window->winId()))
            QMetaObject::invokeMethod(this, changed, Qt::QueuedConnection);
        // False lets the toolkit handle the event as well.
        return false;
    }
private:
    QWindow* window;
    xcb_atom_t atom;
    std::function<void()> changed;
};
}

bool CompositorPlacesWindows()
{
    return OnWayland();
}

void FlushDisplay()
{
    if (!OnWayland())
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (display)
        wl_display_flush(display);
}

std::optional<QMargins> FrameExtents(const QWindow* Window)
{
    if (OnWayland() || !Window || !Window->handle())
        return std::nullopt;
    if (xcb_connection_t* connection = X11Connection()) {
        const auto extents = NetFrameExtents(connection, xcb_window_t(Window->winId()));
        if (!extents)
            return std::nullopt;
        // Device pixels become the window's own: 45 at a ratio of 1.5 gives 30.
        const qreal ratio = Window->devicePixelRatio();
        return QMargins(qRound(extents->left() / ratio), qRound(extents->top() / ratio),
                        qRound(extents->right() / ratio), qRound(extents->bottom() / ratio));
    }
    const QMargins estimate = Window->frameMargins();
    // All-zero margins count as not known.
    return estimate.isNull() ? std::nullopt : std::optional<QMargins>(estimate);
}

void WatchFrameExtents(QWindow* Window, std::function<void()> Changed)
{
    if (!Window)
        return;
    // The window owns the watch and deletes it; each call adds another one.
    if (xcb_connection_t* connection = X11Connection())
        new FrameExtentsWatch(Window, FrameExtentsAtom(connection), std::move(Changed));
}

bool FramesFollowCompositor()
{
    // Read once and kept, so the first call must come after the application object exists.
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return wayland;
}
