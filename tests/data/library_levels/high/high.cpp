/*
 * Returns the constant 1, from which Low() works out its own result.
 */
#include "high.h"
#include "low.h"

int High() { return 1; }
