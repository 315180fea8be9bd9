// pluvnet: pre-check of a candidate monthly precipitation network.
#include "tools/tools.h"

int main() { return homog::runProgram(homog::pluvnet); }
