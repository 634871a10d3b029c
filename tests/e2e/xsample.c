// SPDX-License-Identifier: MIT
/* xsample X Y WIDTH HEIGHT SECONDS: watches a rectangle of the root window for SECONDS and prints
   "MILLISECONDS DARK" each time it changes between holding a dark pixel (every channel <= 80) and not,
   the first line at 0. Screenshots take too long to time a blink; one small XGetImage takes well under 1 ms. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int has_dark(XImage *image, int width, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      if (((p >> 16) & 0xff) <= 80 && ((p >> 8) & 0xff) <= 80 && (p & 0xff) <= 80)
        return 1;
    }
  return 0;
}

int main(int argc, char **argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: xsample X Y WIDTH HEIGHT SECONDS\n");
    return 2;
  }
  int x = atoi(argv[1]), y = atoi(argv[2]), width = atoi(argv[3]), height = atoi(argv[4]);
  double seconds = atof(argv[5]);
  if (width <= 0 || height <= 0 || seconds <= 0) {
    fprintf(stderr, "xsample: empty rectangle or duration\n");
    return 2;
  }
  Display *dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "xsample: cannot open display\n");
    return 1;
  }
  Window root = DefaultRootWindow(dpy);
  double start = now_ms();
  int last = -1;
  while (now_ms() - start < seconds * 1e3) {
    XImage *image = XGetImage(dpy, root, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
      fprintf(stderr, "xsample: cannot read %dx%d+%d+%d\n", width, height, x, y);
      XCloseDisplay(dpy);
      return 1;
    }
    int dark = has_dark(image, width, height);
    XDestroyImage(image);
    if (dark != last) {
      printf("%.1f %d\n", now_ms() - start, dark);
      fflush(stdout);
      last = dark;
    }
    struct timespec pause = {0, 2000000};
    nanosleep(&pause, NULL);
  }
  XCloseDisplay(dpy);
  return 0;
}
