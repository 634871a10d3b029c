/*
 * Includes nothing, so the circle stays between sources, not headers.
 */
#pragma once
int Two();
