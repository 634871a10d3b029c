// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <QMargins>

class QWindow;

// The connection to the display server, where X11 and Wayland differ.

// On Wayland the compositor places windows and decides on activation: a client's moves and activation
// requests do nothing there, and the window's frame is the toolkit's own drawing.
bool CompositorPlacesWindows();

// Sends the requests the toolkit has queued for the display server. On X11 a repaint reaches the server
// by itself; on Wayland its surface commit waits in the client's buffer until the event loop runs again,
// so a repaint followed by a sleep would not be seen until the sleep is over.
void FlushDisplay();

// Whether a window's frames follow the compositor's pace: on Wayland a frame begun while the compositor still shows
// the last one copies the whole window into another buffer, so a window paints there only after the compositor's
// frame callback (QWindow::requestUpdate), except where it is asked to paint at once (a synchronous repaint).
bool FramesFollowCompositor();

// While one lives, the window's paints are asked for at once (the start flash's repaints), not at the compositor's pace.
class TPaintAtOnce {
public:
    TPaintAtOnce() { ++depth; }
    ~TPaintAtOnce() { --depth; }
    TPaintAtOnce(const TPaintAtOnce&) = delete;
    TPaintAtOnce& operator=(const TPaintAtOnce&) = delete;
    static bool Now() { return depth > 0; }
private:
    static inline int depth = 0;
};

// The frame a window manager put around a top-level window, in the window's own pixels, once it is known.
// On X11 it is the window manager's own word (_NET_FRAME_EXTENTS): the toolkit's estimate may be taken from
// a half-built frame while the window is being mapped. None on Wayland, where the frame is the toolkit's.
std::optional<QMargins> FrameExtents(const QWindow* Window);     // none before the window exists

// Calls Changed from the event loop whenever the window manager sets the window's frame extents: on X11 that
// may come without any move of the window. Nothing on other platforms.
void WatchFrameExtents(QWindow* Window, std::function<void()> Changed);
