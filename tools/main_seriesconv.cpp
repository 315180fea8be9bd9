// seriesconv: splits combined daily files into the daily station files PR, Tx and Tn.
#include "tools/tools.h"

int main() { return homog::runProgram(homog::seriesconv); }
