/*
 * Recognises a Wayland session by Qt's platform name and, only there, pushes the client's queued
 * requests out to the compositor.
 */
#include "display.h"
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

namespace {
bool OnWayland()
{
    // A prefix test, so that wayland-egl counts as well.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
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
