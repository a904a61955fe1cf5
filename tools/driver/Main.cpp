/*
 * Hands the command line unchanged to the driver, whose result becomes the exit status.
 */
#include "tools/driver/Driver.h"

int main(int argumentCount, char** arguments) { return velkars::Driver::Main(argumentCount, arguments); }
