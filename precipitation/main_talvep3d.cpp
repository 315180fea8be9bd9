// talvep3d: homogenization of daily precipitation series.
#include "precipitation/pr.h"

int main() { return homog::runProgram(homog::talvep3d); }
