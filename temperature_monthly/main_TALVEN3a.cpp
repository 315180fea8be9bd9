// TALVEN3a: homogenization of monthly temperature series with the two-component model.
#include "temperature_monthly/tm.h"

int main() { return homog::runProgram(homog::talven3a); }
