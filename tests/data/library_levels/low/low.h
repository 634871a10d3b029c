/*
 * Declares a function whose definition needs High() at link time.
 */
#pragma once
int Low();
