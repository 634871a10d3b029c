/*
 * Gets its result from High(): 1 - 1 gives 0.
 */
#include "low.h"
#include "high.h"

int Low() { return High() - 1; }
