// SPDX-License-Identifier: MIT
/* bench_sleep SECONDS
   The floor of the race's pass period: a bare loop of 10 ms sleeps, as the race sleeps, run as a process of its own.
   Prints the CLOCK_MONOTONIC time in seconds at which each sleep began, one a line, taken by the loop itself. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char **argv) {
  const double seconds = argc > 1 ? atof(argv[1]) : 10;
  const struct timespec pause = {0, 10 * 1000 * 1000};
  struct timespec t, start;
  setvbuf(stdout, NULL, _IOLBF, 0); /* every line reaches the file, however the loop is stopped */
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    clock_gettime(CLOCK_MONOTONIC, &t);
    if ((t.tv_sec - start.tv_sec) + (t.tv_nsec - start.tv_nsec) / 1e9 > seconds)
      break;
    printf("%ld.%09ld\n", (long)t.tv_sec, t.tv_nsec);
    nanosleep(&pause, NULL);
  }
  return 0;
}
