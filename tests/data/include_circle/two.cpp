/*
 * Supplies the constant under One, and a sum built on One.
 */
#include "two.h"
#include "one.h"

// Calling nothing here ends the chain Three, One, Two without recursion.
int Two() { return 2; }
// One() gives 2 - 1 = 1, so this returns 3.
int Three() { return One() + 2; }
