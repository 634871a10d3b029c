#pragma once

// The connection to the display server, where X11 and Wayland differ.

// On Wayland the compositor places windows and decides on activation: a client's moves and activation
// requests do nothing there, and the window's frame is the toolkit's own drawing.
bool CompositorPlacesWindows();

// Sends the requests the toolkit has queued for the display server. On X11 a repaint reaches the server
// by itself; on Wayland its surface commit waits in the client's buffer until the event loop runs again,
// so a repaint followed by a sleep would not be seen until the sleep is over.
void FlushDisplay();
