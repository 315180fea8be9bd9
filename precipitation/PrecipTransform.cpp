// precipTransform: the precipitation transform of a sum x in millimetres:
//   f(x) = ln x for x >= 30, else ln(0.4x + 0.01x^2 + 9)
// The branches meet at 30 with equal value and slope; the lower one is defined for every x.
#include <cmath>

#include "precipitation/pr.h"

namespace homog {

float precipTransform(float x) {
  if (x >= 30.0f) return std::log(x);
  return std::log(0.4f * x + 0.01f * (x * x) + 9.0f);
}

}  // namespace homog
