// TALVEN3ta: homogenization of monthly temperature series with the one-component model.
#include "temperature_monthly/tm.h"

int main() { return homog::runProgram(homog::talven3ta); }
