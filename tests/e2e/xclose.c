// SPDX-License-Identifier: MIT
/* xclose [--via-wm] WINDOW_ID: asks a window to close with WM_DELETE_WINDOW, as a window manager's close button
   does; with --via-wm it asks the running window manager to close it (_NET_CLOSE_WINDOW), as a pager does. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failed;

static int report(Display *dpy, XErrorEvent *err) {
  char text[256];
  XGetErrorText(dpy, err->error_code, text, sizeof text);
  fprintf(stderr, "xclose: %s\n", text);
  failed = 1;
  return 0;
}

/* True when the window lists WM_DELETE_WINDOW in its WM_PROTOCOLS, the promise to handle it. */
static int accepts_delete(Display *dpy, Window w, Atom delete_window) {
  Atom *protocols = NULL;
  int count = 0, found = 0;
  if (XGetWMProtocols(dpy, w, &protocols, &count)) {
    for (int i = 0; i < count; ++i)
      found |= protocols[i] == delete_window;
    XFree(protocols);
  }
  return found;
}

/* The EWMH request to the window manager, which then sends the window its WM_DELETE_WINDOW. */
static void ask_window_manager(Display *dpy, Window w) {
  XEvent ev = {0};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy, "_NET_CLOSE_WINDOW", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = CurrentTime;
  ev.xclient.data.l[1] = 2; /* source indication: a pager, as the user's direct action */
  XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

int main(int argc, char **argv) {
  int via_wm = argc == 3 && !strcmp(argv[1], "--via-wm");
  if (argc != 2 + via_wm) {
    fprintf(stderr, "usage: xclose [--via-wm] WINDOW_ID\n");
    return 2;
  }
  char *end;
  Window w = strtoul(argv[1 + via_wm], &end, 0);
  if (*end || !w) {
    fprintf(stderr, "xclose: not a window id: %s\n", argv[1 + via_wm]);
    return 2;
  }
  Display *dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "xclose: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(report);
  Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  if (!accepts_delete(dpy, w, delete_window)) {
    if (!failed)
      fprintf(stderr, "xclose: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
    XCloseDisplay(dpy);
    return 1;
  }
  if (via_wm) {
    ask_window_manager(dpy, w);
  } else {
    XEvent ev = {0};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)delete_window;
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
  }
  XSync(dpy, False);
  XCloseDisplay(dpy);
  return failed;
}
