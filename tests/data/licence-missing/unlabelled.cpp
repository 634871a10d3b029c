// Defines one global int, which is zero at program start.
int unlabelled;
