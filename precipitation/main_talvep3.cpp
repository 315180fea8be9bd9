// talvep3: homogenization of monthly precipitation series.
#include "precipitation/pr.h"

int main() { return homog::runProgram(homog::talvep3); }
