// precipFactor: the factor of a natural-log correction c, 2.71828 raised to c (the constant
// 2.71828, not the exact base of the natural logarithm).
#include <cmath>

#include "precipitation/pr.h"

namespace homog {

float precipFactor(float c) { return std::pow(2.71828f, c); }

}  // namespace homog
