// TALVEN3bd: homogenization of daily temperature series with the two-component model.
#include "temperature_daily/td.h"

int main() { return homog::runProgram(homog::talven3bd); }
