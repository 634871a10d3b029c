/*
 * Computes its value from two.cpp, which calls back into this file.
 */
#include "one.h"
#include "two.h"

int One() { return Two() - 1; }
