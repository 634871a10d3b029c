// SPDX-License-Identifier: MIT
/* bench_launch [-c] [-r RACE_MS] [-t TIMEOUT_S] -- PROGRAM ARGS...
   Starts PROGRAM, reports the time from fork to its window's first picture showing a post and the bug (with -c:
   the red circle alone, as the reference program paints it), optionally clicks Start, drags the speed slider and
   lets the race run RACE_MS, reporting the CPU it used meanwhile, then closes the window with WM_DELETE_WINDOW
   and reports the exit status, the time to exit, peak RSS and CPU time of the process. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* client pixels of the design layout: the centre of Shape1 and of the Easy body; Start; the speed thumb at 0 */
enum { PostX = 475, PostY = 344, BodyX = 532, BodyY = 374, StartX = 77, StartY = 577, ThumbX = 200, ThumbY = 28 };

/* device pixels per design pixel: QT_SCALE_FACTOR, which the program started inherits */
static double scale = 1;
static int at(int design) { return (int)(design * scale + 0.5); }
static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display *dpy, XErrorEvent *err) {
  (void)dpy;
  (void)err;
  return 0;
}

static long window_pid(Display *dpy, Window w) {
  Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", True), type;
  int format;
  unsigned long count, after;
  unsigned char *data = NULL;
  long pid = 0;
  if (pid_atom != None &&
      XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data && count == 1)
    pid = (long)*(unsigned long *)data;
  if (data)
    XFree(data);
  return pid;
}

/* The viewable top-level window of process PID, or None. */
static Window find_window(Display *dpy, pid_t pid) {
  Window root_return, parent, *children = NULL, found = None;
  unsigned int count = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent, &children, &count))
    return None;
  for (unsigned int i = 0; i < count && found == None; ++i) {
    XWindowAttributes a;
    if (window_pid(dpy, children[i]) == pid && XGetWindowAttributes(dpy, children[i], &a) &&
        a.map_state == IsViewable && a.width > 600)
      found = children[i];
  }
  if (children)
    XFree(children);
  return found;
}

static int pixel(Display *dpy, Window w, int x, int y, int *r, int *g, int *b) {
  XImage *image = XGetImage(dpy, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image)
    return 0;
  unsigned long p = XGetPixel(image, 0, 0);
  *r = (p >> 16) & 0xff, *g = (p >> 8) & 0xff, *b = p & 0xff;
  XDestroyImage(image);
  return 1;
}

/* The first picture is there when the post is its green and the bug its red. */
static int painted(Display *dpy, Window w, int circle_only) {
  int r, g, b;
  if (!circle_only && (!pixel(dpy, w, at(PostX), at(PostY), &r, &g, &b) || !(r > 100 && r < 160 && g > 220 && b < 60)))
    return 0;
  return pixel(dpy, w, at(BodyX), at(BodyY), &r, &g, &b) && r > 220 && g < 40 && b < 40;
}

/* utime + stime of process PID in seconds, from /proc; a negative value when it cannot be read. */
static double process_cpu(pid_t pid) {
  char path[64], line[1024];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE *f = fopen(path, "r");
  if (!f)
    return -1;
  const int got = fgets(line, sizeof line, f) != NULL;
  fclose(f);
  const char *at = got ? strrchr(line, ')') : NULL;
  unsigned long utime = 0, stime = 0;
  if (!at || sscanf(at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
    return -1;
  return (double)(utime + stime) / (double)sysconf(_SC_CLK_TCK);
}

static void xdotool(const char *command) {
  if (system(command) != 0)
    fprintf(stderr, "bench_launch: %s failed\n", command);
}

static void click(Window w, int x, int y) {
  char command[160];
  snprintf(command, sizeof command, "xdotool mousemove --window %lu %d %d click 1", (unsigned long)w, at(x), at(y));
  xdotool(command);
}

/* Drags the thumb of the speed slider DX pixels to the right, as a player does. */
static void drag_speed(Window w, int dx) {
  char command[240];
  snprintf(command, sizeof command, "xdotool mousemove --window %lu %d %d mousedown 1 mousemove --window %lu %d %d mouseup 1",
           (unsigned long)w, at(ThumbX), at(ThumbY), (unsigned long)w, at(ThumbX + dx), at(ThumbY));
  xdotool(command);
}

static void close_window(Display *dpy, Window w) {
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &ev);
  XSync(dpy, False);
}

int main(int argc, char **argv) {
  if (getenv("QT_SCALE_FACTOR") && atof(getenv("QT_SCALE_FACTOR")) > 0)
    scale = atof(getenv("QT_SCALE_FACTOR"));
  int race_ms = 0, timeout_s = 20, circle_only = 0, opt;
  while ((opt = getopt(argc, argv, "cr:t:")) != -1) {
    if (opt == 'c')
      circle_only = 1;
    else if (opt == 'r')
      race_ms = atoi(optarg);
    else if (opt == 't')
      timeout_s = atoi(optarg);
    else
      return 2;
  }
  if (optind >= argc) {
    fprintf(stderr, "usage: bench_launch [-c] [-r RACE_MS] [-t TIMEOUT_S] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display *dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "bench_launch: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);

  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[optind], argv + optind);
    perror("bench_launch: exec");
    _exit(127);
  }
  Window w = None;
  double mapped = 0, shown = 0;
  while (now_ms() - start < timeout_s * 1e3) {
    if (w == None && (w = find_window(dpy, pid)) != None)
      mapped = now_ms() - start;
    if (w != None && painted(dpy, w, circle_only)) {
      shown = now_ms() - start;
      break;
    }
    usleep(500);
  }
  if (!shown) {
    fprintf(stderr, "bench_launch: no painted window within %d s\n", timeout_s);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return 1;
  }
  printf("window viewable            %.1f ms after fork\n", mapped);
  printf("first painted window       %.1f ms after fork (posts and bug on screen; polled every 0.5 ms)\n", shown);
  fflush(stdout);

  if (race_ms > 0) {
    click(w, StartX, StartY);
    usleep(2000 * 1000);   /* the start flash */
    drag_speed(w, 40);
    const double cpu0 = process_cpu(pid), wall0 = now_ms();
    usleep(race_ms * 1000);
    const double cpu1 = process_cpu(pid), wall1 = now_ms();
    if (cpu0 >= 0 && cpu1 >= 0)
      printf("CPU during the race        %.2f %% of one core over %.1f s (from /proc, %ld ticks a second)\n",
             100 * (cpu1 - cpu0) / ((wall1 - wall0) / 1e3), (wall1 - wall0) / 1e3, sysconf(_SC_CLK_TCK));
  } else {
    usleep(500 * 1000);
  }
  const double closed = now_ms();
  close_window(dpy, w);
  int status = 0;
  struct rusage usage;
  pid_t done = 0;
  while ((done = wait4(pid, &status, WNOHANG, &usage)) == 0 && now_ms() - closed < timeout_s * 1e3)
    usleep(1000);
  if (done != pid) {
    fprintf(stderr, "bench_launch: still running %d s after WM_DELETE_WINDOW\n", timeout_s);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return 1;
  }
  printf("exit after WM_DELETE_WINDOW %.1f ms, %s %d\n", now_ms() - closed,
         WIFEXITED(status) ? "exit code" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
  printf("peak RSS                   %.1f MB (ru_maxrss %ld KiB)\n", usage.ru_maxrss / 1024.0, usage.ru_maxrss);
  printf("CPU time of the run        %.3f s user, %.3f s system\n",
         usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6, usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6);
  XCloseDisplay(dpy);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
