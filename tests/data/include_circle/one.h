/*
 * Lets two.cpp call One without seeing its dependence on Two.
 */
#pragma once
int One();
