/*
 * Declares the function that low.cpp reaches by including this header.
 */
#pragma once
int High();
