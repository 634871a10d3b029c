/* xclose WINDOW_ID: asks a window to close with WM_DELETE_WINDOW, as a window manager's close button does. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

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

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: xclose WINDOW_ID\n");
    return 2;
  }
  char *end;
  Window w = strtoul(argv[1], &end, 0);
  if (*end || !w) {
    fprintf(stderr, "xclose: not a window id: %s\n", argv[1]);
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
  XEvent ev = {0};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = protocols;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)delete_window;
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &ev);
  XSync(dpy, False);
  XCloseDisplay(dpy);
  return failed;
}
