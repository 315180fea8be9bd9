// talven3td: homogenization of daily temperature series with the one-component model.
#include "temperature_daily/td.h"

int main() { return homog::runProgram(homog::talven3td); }
